#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// An object template: a JSON file without a "class". Scenes are templates too. See docs/formats.md.
///
///     { "name": "Gate", "layer": "Gates", "position": [0, 0, 4], "rotation": [0, 90, 0], "scale": 1, "active": true,
///       "BoxCollider": { "size": [2, 2, 0.2] },
///       "children": [ { "template": "Prefabs/Common/Label", "overrides": { "Text": { "active": false } } } ] }
///
/// A reference field holds an address: "." for its own object, ".." for the parent, or a name, which means the
/// nearest object so called (below its own object first, then below each ancestor). "A/B" is B below A, and
/// "A:SphereCollider" picks the component by class.
class Prefab final : public Asset {
public:
    struct Node;

    void ReadJson(const Json& json) override;
    /// Builds the tree once without bringing it to life, which loads and checks everything that it refers to.
    void Prepare() override;

    /// Whether the root carries a `T`.
    template <class T>
    bool Has() const {
        return RootHas([](Object& component) { return dynamic_cast<T*>(&component) != nullptr; });
    }

    const Node& Root() const { return *_root; }

private:
    bool RootHas(bool (*filter)(Object&)) const;

    std::shared_ptr<const Node> _root;
};

using PrefabPtr = std::shared_ptr<Prefab>;

/// Builds the whole tree under `parent` with the template's local pose, sets its fields and references, then calls
/// OnCreate on every active component in hierarchy order, then OnEnable. Throws for a null or broken template.
GameObject& Instantiate(const PrefabPtr& prefab, GameObject* parent = nullptr);
/// The same at a pose in the world.
GameObject& Instantiate(const PrefabPtr& prefab, Vector3 position, Quaternion rotation, GameObject* parent = nullptr);
/// Copies a live object and all below it, with its local pose. References within it lead into the copy.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

/// Instantiates and returns the `T` of the new root.
template <class T, class... Arguments>
T& Instantiate(Arguments&&... arguments) {
    return Instantiate(std::forward<Arguments>(arguments)...).template RequireComponent<T>();
}

} // namespace Engine
