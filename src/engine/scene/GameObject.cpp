/*
 * Implements the object tree and its poses. Changes to activity, parents and components go through
 * World, while local poses are kept here. A setter stores the local value and marks the object and
 * its descendants stale; the world matrix and rotation are recomputed when next read. World-space
 * setters convert into the parent's space and then use the local ones.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Enum.h"
#include "engine/core/Static.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

namespace Engine {

namespace {

/// Not the object's own, which would stop when it is deactivated.
Static<RoutineRunner> delayedDestructions;

/// Its first argument owns it, so it ends if the object goes earlier.
Routine DestroyLater(GameObject& object, float seconds) {
    co_await WaitSeconds(seconds);
    Destroy(object);
}

// Searches breadth first, so a direct child wins over a deeper object of the same name. The object
// `top` itself is never a match.
GameObject* FindNearest(const GameObject& top, std::string_view name) {
    std::vector<const GameObject*> queue{&top};
    // Goes by index because push_back may move the queue's storage while it is being walked.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (GameObject* child : queue[i]->Children()) {
            if (child->Name() == name) {
                return child;
            }
            queue.push_back(child);
        }
    }
    return nullptr;
}

} // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    GameObject& object = World::NewObject(std::move(name), parent, true);
    World::Refresh(object);
    return object;
}

GameObject::~GameObject() = default;

std::string GameObject::HierarchyPath() const {
    return _parent ? _parent->HierarchyPath() + "/" + _name : _name;
}

void GameObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) {
        World::Refresh(*this);
    }
}

void GameObject::KeepAcrossScenes() {
    SetParent(nullptr);
    _survivesScenes = true;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    World::Reparent(*this, parent, keepWorldPose);
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<GameObject*>& siblings = World::SiblingsOf(*this);
    if (std::erase(siblings, this) > 0) {
        // The index counts positions after the removal: in A, B, C, moving A to 2 leaves B, C and
        // inserts at the end, giving B, C, A. Larger values clamp to the end, which
        // SetAsLastSibling relies on.
        siblings.insert(siblings.begin() + Math::Clamp(index, 0, static_cast<int>(siblings.size())), this);
    }
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

// Each path segment may skip levels, since it matches the nearest descendant. There is no
// backtracking: for "Arm/Hand", if the nearest Arm has no Hand below it, the result is null even
// when another Arm has one.
GameObject* GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    GameObject* first = FindNearest(*this, path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

void GameObject::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    MarkPoseStale();
}

void GameObject::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation.Normalized();
    MarkPoseStale();
}

void GameObject::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    MarkPoseStale();
}

Quaternion GameObject::Rotation() const {
    // Called for its side effect: it brings `_rotation` up to date.
    LocalToWorld();
    return _rotation;
}

// Turns the matrix columns back by the world rotation and reads the diagonal, so signs survive. An
// unrotated child with x scale 3 under a parent with 2 gives 6. Skew from rotated, unevenly scaled
// parents is left out.
Vector3 GameObject::LossyScale() const {
    const Quaternion unturn = Rotation().Inverse();
    return {(unturn * _localToWorld.Column(0)).x, (unturn * _localToWorld.Column(1)).y,
            (unturn * _localToWorld.Column(2)).z};
}

void GameObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

void GameObject::SetForward(Vector3 direction) {
    // A zero vector has no direction, so the current rotation is kept.
    if (direction != Vector3::Zero) {
        SetRotation(Quaternion::LookRotation(direction));
    }
}

Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    // Cramer's rule: a fraction of the cost of inverting the matrix, for something done to every body part every frame.
    const Matrix4& matrix = LocalToWorld();
    const Vector3 x = matrix.Column(0);
    const Vector3 y = matrix.Column(1);
    const Vector3 z = matrix.Column(2);
    const Vector3 offset = world - matrix.Column(3);
    const float volume = Dot(x, Cross(y, z));
    // Axes that are flattened to no volume cannot be inverted. The result is then the origin, so
    // SetPosition under a parent scaled to zero sets the local position to zero.
    if (std::abs(volume) < std::numeric_limits<float>::min()) {
        return {};
    }
    // With axes scaled by 2 the volume is 8; an offset of (2, 0, 0) gives 8 / 8, so x is 1.
    return Vector3{Dot(offset, Cross(y, z)), Dot(offset, Cross(z, x)), Dot(offset, Cross(x, y))} / volume;
}

void GameObject::MarkPoseStale() {
    // All below a stale object are stale already, since refreshing one refreshes its ancestors.
    if (std::exchange(_isPoseStale, true)) {
        return;
    }
    for (PoseListener* listener : _poseListeners) {
        listener->OnPoseChanged();
    }
    for (GameObject* child : _children) {
        child->MarkPoseStale();
    }
}

void GameObject::RefreshPose() const {
    const Matrix4 local = Matrix4::TRS(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    // The parent's `_rotation` can be read directly because LocalToWorld on the line above has
    // refreshed it. Rotations are multiplied separately from the matrix, which also contains
    // scale.
    _rotation = _parent ? _parent->_rotation * _localRotation : _localRotation;
    _isPoseStale = false;
    ++_poseVersion;
}

void GameObject::Attach(Component* component) {
    World::AddComponent(*this, component, true);
    World::Loaded(*component);
    World::Refresh(*component);
}

void GameObject::ThrowMissingComponent(const std::type_info& type) const {
    throw NullReferenceError(fmt::format("{} has no {}", HierarchyPath(), TypeName(type)));
}

void Destroy(GameObject& object) {
    World::Destroy(object);
}

void Destroy(GameObject& object, float seconds) {
    delayedDestructions->Start(DestroyLater(object, seconds));
}

} // namespace Engine
