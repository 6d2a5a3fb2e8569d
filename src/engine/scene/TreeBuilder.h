#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/PrefabNode.h"

#include <unordered_map>

namespace Engine {

/// Makes a dormant tree of objects with all fields and references set. When that fails, nothing is left of it.
class TreeBuilder final : private ReferenceResolver {
public:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    static GameObject& Build(const Prefab& prefab, GameObject* parent, const std::optional<Pose>& pose = {});
    static GameObject& Copy(const GameObject& original, GameObject* parent);

private:
    struct Pending {
        Component* component;
        std::shared_ptr<const Prefab::Node::ComponentData> data;
    };

    TreeBuilder() = default;

    GameObject& Run(const Prefab::Node& node, GameObject* parent, const std::optional<Pose>& pose);
    void AddObjects(const Prefab::Node& node, GameObject* parent);
    void SetFields();
    /// A template of a live object as it stands.
    Prefab::Node Snapshot(const GameObject& object);
    GameObject* FindObject(std::string_view path) const;

    Object* Resolve(std::string_view address, Filter filter) override;
    Object* Counterpart(Object& original) override;
    Action ResolveAction(std::string_view address, std::string_view name) override;

    GameObject* _root = nullptr;
    /// Whose component is being read.
    GameObject* _current = nullptr;
    std::vector<Pending> _pending;
    /// The objects and components in the order made; when copying, the originals' places in that order.
    std::vector<Object*> _made;
    std::unordered_map<const Object*, std::size_t> _originals;
};

/// The action `name` of the first component of `object` that offers one; empty when none does.
Action FindAction(const GameObject& object, std::string_view name);

} // namespace Engine
