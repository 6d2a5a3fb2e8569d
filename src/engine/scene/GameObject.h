#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Matrix4.h"

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;

/// Told when the world pose of an object may have changed since it was last read. It must only take note.
class PoseListener {
public:
    virtual void OnPoseChanged() = 0;

protected:
    ~PoseListener() = default;
};

/// A node of the scene: a name, a pose relative to its parent, components and children. The scene owns it; keep it in
/// a Ref. Positions, rotations and directions are in world space unless they say "local".
class GameObject final : public Object {
public:
    /// An empty, active object at its parent's origin.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, for messages.
    std::string HierarchyPath() const;
    /// Never used twice while the game runs.
    int InstanceId() const { return _instanceId; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// It and all its ancestors are active, and it is not destroyed.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);
    bool IsDestroyed() const { return _isDestroyed; }
    /// Makes this object a root that survives scene changes.
    void KeepAcrossScenes();

    GameObject* Parent() const { return _parent; }
    /// Null makes it a root. Without `keepWorldPose` the local pose is kept instead.
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    /// Changes as children come and go: copy it to destroy or move them in a loop.
    const std::vector<GameObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsChildOf(const GameObject& ancestor) const;
    /// The nearest descendant of this name, active or not; "A/B" looks for B below A.
    GameObject* Find(std::string_view path) const;

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld().Column(3); }
    Quaternion Rotation() const;
    /// The scale in the world, exact unless an ancestor is both turned and scaled unevenly.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward; }
    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    /// A zero direction changes nothing.
    void SetForward(Vector3 direction);
    /// Along and about the object's own axes.
    void Translate(Vector3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vector3 axis, float degrees) {
        SetLocalRotation(_localRotation * Quaternion::AngleAxis(degrees, axis));
    }

    const Matrix4& LocalToWorld() const {
        if (_isPoseStale) {
            RefreshPose();
        }
        return _localToWorld;
    }
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }
    /// Differs after the world pose may have changed, for those who cache what they derive from it.
    std::uint32_t PoseVersion() const {
        LocalToWorld();
        return _poseVersion;
    }
    void AddPoseListener(PoseListener* listener) { _poseListeners.push_back(listener); }
    void RemovePoseListener(PoseListener* listener) { std::erase(_poseListeners, listener); }

    /// On an active object, OnCreate and OnEnable run before this returns.
    template <class T>
    T& AddComponent() {
        T* component = new T();
        Attach(component);
        return *component;
    }

    const std::vector<Component*>& Components() const { return _components; }

    /// The first component that is a `T`, which may be a base class or an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component)) {
                return match;
            }
        }
        return nullptr;
    }

    /// As GetComponent, but throws when there is none.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component) {
            ThrowMissingComponent(typeid(T));
        }
        return *component;
    }

    /// Looks on this object, then below it in hierarchy order, passing over children that are switched off.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* match = GetComponent<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
            if (includeInactive || (*child)->_isActiveSelf) {
                match = (*child)->GetComponentInChildren<T>(includeInactive);
            }
        }
        return match;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        Collect(matches, includeInactive);
        return matches;
    }

    /// Looks on this object, then on its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !_parent ? match : _parent->GetComponentInParent<T>();
    }

private:
    friend class World;

    GameObject() = default;

    template <class T>
    void Collect(std::vector<T*>& matches, bool includeInactive) const {
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component)) {
                matches.push_back(match);
            }
        }
        for (const GameObject* child : _children) {
            if (includeInactive || child->_isActiveSelf) {
                child->Collect(matches, includeInactive);
            }
        }
    }

    void Attach(Component* component);
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    void MarkPoseStale();
    void RefreshPose() const;

    std::string _name;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<Component*> _components;
    std::vector<PoseListener*> _poseListeners;
    int _instanceId = 0;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDestroyed = false;
    bool _survivesScenes = false;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One;
    mutable Matrix4 _localToWorld;
    mutable Quaternion _rotation;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _isPoseStale = true;
};

/// Disables the object and all below it at once, and takes them out of searches, physics and navigation. OnDestroy
/// and freeing come at the end of the frame, so the caller may go on using them until then. Twice is harmless.
void Destroy(GameObject& object);
/// The same after `seconds` of game time.
void Destroy(GameObject& object, float seconds);

} // namespace Engine
