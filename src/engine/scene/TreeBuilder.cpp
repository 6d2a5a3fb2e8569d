/*
 * Makes live objects from template nodes, and copies live objects by first writing them out as
 * such nodes. Run creates every object and component before it reads any fields, so a reference
 * may lead to any part of the tree, whatever the order. While fields are read, the builder
 * resolves addresses from `_current` and leads references to originals over to their copies. The
 * tree stays dormant until Instantiate hands it to World::Refresh. A builder holds the state of a
 * single tree, so each build gets its own.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/assets/Types.h"
#include "engine/core/Errors.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

namespace Engine {

namespace {

GameObject& InstantiateAt(const PrefabPtr& prefab, GameObject* parent, const std::optional<TreeBuilder::Pose>& pose) {
    if (!prefab) {
        throw NullReferenceError("an empty template cannot be instantiated");
    }
    GameObject& root = TreeBuilder::Build(*prefab, parent, pose);
    World::Refresh(root);
    return root;
}

} // namespace

GameObject& Instantiate(const PrefabPtr& prefab, GameObject* parent) {
    return InstantiateAt(prefab, parent, std::nullopt);
}

GameObject& Instantiate(const PrefabPtr& prefab, Vector3 position, Quaternion rotation, GameObject* parent) {
    return InstantiateAt(prefab, parent, TreeBuilder::Pose{position, rotation});
}

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    GameObject& root = TreeBuilder::Copy(original, parent);
    World::Refresh(root);
    return root;
}

void Prefab::Prepare() {
    // Building alone reads the fields and resolves the references. World::Refresh is left out, so
    // the tree is never brought to life.
    Destroy(TreeBuilder::Build(*this, nullptr));
}

Action FindAction(const GameObject& object, std::string_view name) {
    Fields search(name);
    // Each component describes itself to the search, which ends at the first match, so the order
    // of components decides between equal names.
    for (auto component = object.Components().begin(); component != object.Components().end() && !search.FoundAction();
         ++component) {
        (*component)->Describe(search);
    }
    return search.FoundAction();
}

GameObject& TreeBuilder::Build(const Prefab& prefab, GameObject* parent, const std::optional<Pose>& pose) {
    return TreeBuilder().Run(prefab.Root(), parent, pose);
}

GameObject& TreeBuilder::Copy(const GameObject& original, GameObject* parent) {
    TreeBuilder builder;
    // The snapshot is complete before the first object is made, so even a parent inside the
    // original does not make the copy contain itself.
    return builder.Run(builder.Snapshot(original), parent, std::nullopt);
}

GameObject& TreeBuilder::Run(const Prefab::Node& node, GameObject* parent, const std::optional<Pose>& pose) {
    // Needs the parent to be set, since the pose is in world space. Without a pose the node's
    // local one stays.
    const auto place = [&] {
        if (pose) {
            _root->SetPosition(pose->position);
            _root->SetRotation(pose->rotation);
        }
    };
    try {
        AddObjects(node, parent);
        place();
        SetFields();
        // Again, since the rectangle of a UI element places its object as it loads.
        place();
    } catch (...) {
        Destroy(*_root);
        throw;
    }
    return *_root;
}

// Goes depth first: the object, its components, then its children. Snapshot numbers the originals
// in this same order, and Counterpart relies on the two agreeing, so change them only together.
void TreeBuilder::AddObjects(const Prefab::Node& node, GameObject* parent) {
    GameObject& object = World::NewObject(node.name, parent, node.isActive);
    _root = _root ? _root : &object;
    _made.push_back(&object);
    object.SetLayer(node.layer);
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    for (const auto& data : node.components) {
        std::unique_ptr<Object> created = Types::Create(data->ClassName());
        // Null both for an unknown class and for a known one that is not a component.
        auto* component = dynamic_cast<Component*>(created.get());
        if (!component) {
            throw ContentError(data->place + ": there is no such component");
        }
        World::AddComponent(object, component, data->isEnabled);
        _made.push_back(created.release());
        _pending.push_back({component, data});
    }
    for (const auto& child : node.children) {
        AddObjects(*child, &object);
    }
}

// Takes two passes, so that by the time World::Loaded runs for any component, the fields of all of
// them are set.
void TreeBuilder::SetFields() {
    for (const auto& [component, data] : _pending) {
        _current = &component->Host();
        Transfer(Slot::Reading(data->fields, data->place, this), *component);
    }
    for (const auto& [component, data] : _pending) {
        try {
            World::Loaded(*component);
        } catch (const std::exception& exception) {
            // What is thrown while loading need not say where it came from, so the file and object
            // are put in front.
            throw ContentError(fmt::format("{}: {}", data->place, exception.what()));
        }
    }
}

// Gives each original its future index in `_made`: an object with one component and one child gets
// 0, the component 1 and the child 2. Components left out of the node must not take a number, or
// all later ones would be off.
Prefab::Node TreeBuilder::Snapshot(const GameObject& object) {
    _originals.emplace(&object, _originals.size());
    Prefab::Node node{object.Name(),          object.IsActiveSelf(),  object.Layer(),
                      object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
    for (Component* component : object.Components()) {
        const std::string& className = Types::NameOf(typeid(*component));
        // What content cannot name is the engine's own bookkeeping, and belongs to the original alone.
        if (Types::Create(className)) {
            _originals.emplace(component, _originals.size());
            Prefab::Node::ComponentData data{className, {}, component->IsEnabled(), "a copy of " + object.Name()};
            Transfer(Slot::Writing(data.fields), *component);
            node.components.push_back(std::make_shared<const Prefab::Node::ComponentData>(std::move(data)));
        }
    }
    for (const GameObject* child : object.Children()) {
        node.children.push_back(std::make_shared<const Prefab::Node>(Snapshot(*child)));
    }
    return node;
}

// An empty path means the current object. Leading "." and ".." steps are walked first, and ".."
// from the root of the tree gives null; what is left is looked for below the object reached. So
// "../Lamp" is a Lamp anywhere below the parent.
GameObject* TreeBuilder::FindObject(std::string_view path) const {
    const auto firstOf = [](std::string_view text) { return text.substr(0, text.find('/')); };
    const auto restOf = [&](std::string_view text) {
        return text.substr(std::min(text.size(), firstOf(text).size() + 1));
    };

    GameObject* object = _current;
    if (firstOf(path) == "." || firstOf(path) == ".." || path.empty()) {
        for (; object && (firstOf(path) == "." || firstOf(path) == ".."); path = restOf(path)) {
            object = firstOf(path) == "." ? object : object == _root ? nullptr : object->Parent();
        }
        return object && !path.empty() ? object->Find(path) : object;
    }
    // The bindings of a copy may lead out of it; those of a template may not.
    const GameObject* const limit = _originals.empty() ? _root->Parent() : nullptr;
    // Climbs from the current object, testing each one's own name and then what lies below it. The
    // first hit for the leading name settles the search: if the rest of the path is not below it,
    // the result is null and no further ancestor is tried.
    for (; object != limit; object = object->Parent()) {
        GameObject* found = object->Name() == firstOf(path) ? object : object->Find(firstOf(path));
        if (found) {
            return restOf(path).empty() ? found : found->Find(restOf(path));
        }
    }
    return nullptr;
}

// A field that accepts the object itself gets it before any component is considered. Otherwise the
// first component that fits is taken, and a class after the colon must match exactly, not through
// a base. ":SphereCollider" has an empty path and so looks on the current object.
Object* TreeBuilder::Resolve(std::string_view address, Filter filter) {
    const std::size_t colon = address.find(':');
    const std::string_view className = colon == std::string_view::npos ? "" : address.substr(colon + 1);
    GameObject* object = FindObject(address.substr(0, colon));
    if (!object || filter(*object)) {
        return object;
    }
    for (Component* component : object->Components()) {
        if (filter(*component) && (className.empty() || Types::NameOf(typeid(*component)) == className)) {
            return component;
        }
    }
    return nullptr;
}

// An object outside the copied tree has no entry and is returned as it is, so the copy goes on
// sharing it with the original.
Object* TreeBuilder::Counterpart(Object& original) {
    const auto found = _originals.find(&original);
    return found == _originals.end() ? &original : _made[found->second];
}

Action TreeBuilder::ResolveAction(std::string_view address, std::string_view name) {
    const GameObject* object = FindObject(address);
    return object ? FindAction(*object, name) : Action();
}

} // namespace Engine
