/*
 * Keeps the tree of objects and drives their components from OnCreate to OnDestroy. Reparent,
 * SetEnabled and Destroy pass through Refresh, which works out what has become active or inactive
 * and makes the calls for it. Refresh also fills the lists in the shared state from which
 * StartNewComponents, Update and LateUpdate work. Destruction has two stages: Destroy marks and
 * detaches, and memory goes only in FreeDestroyed. The loops here hold raw pointers across
 * callbacks, so FreeDestroyed must not be called from inside one.
 */
#include "engine/scene/World.h"

#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/scene/Scenes.h"

namespace Engine {

namespace {

struct State {
    std::vector<GameObject*> roots;
    std::vector<Component*> toStart;
    std::vector<Component*> toUpdate;
    std::vector<Component*> toLateUpdate;
    std::vector<GameObject*> destroyedObjects;
    /// All destroyed components in order, and those of them that were destroyed without their object.
    std::vector<Component*> destroyedComponents;
    std::vector<Component*> detachedComponents;
    // Goes up in NewObject and down in Bury, so an object that is destroyed but not yet freed no
    // longer counts.
    int objectCount = 0;
    int lastInstanceId = 0;
    bool isUnloading = false;
    bool isStrict = false;
};

Static<State> state;

/// Runs a call into a component, naming the component when it throws.
template <class Callback>
void Call(Component& component, Callback callback) {
    // An exception from one component is logged here, so that the others still get their calls.
    // Only a ContentError in strict mode goes on to the caller, along with anything not derived
    // from std::exception.
    try {
        std::invoke(callback, component);
    } catch (const std::exception& exception) {
        if (state->isStrict && dynamic_cast<const ContentError*>(&exception)) {
            throw;
        }
        Log::Error("{} (in {} on {})", exception.what(), TypeName(typeid(component)), component.Host().HierarchyPath());
    }
}

template <class Callback>
void CallRunning(Callback callback) {
    for (Component* component : Scenes::FindAll<Component>()) {
        // Asked right before each call, because an earlier callback may have switched this one
        // off.
        if (component->IsActiveAndEnabled()) {
            Call(*component, callback);
        }
    }
}

} // namespace

GameObject& World::NewObject(std::string name, GameObject* parent, bool isActiveSelf) {
    auto* object = new GameObject();
    object->_name = std::move(name);
    object->_parent = parent;
    object->_isActiveSelf = isActiveSelf;
    object->_instanceId = ++state->lastInstanceId;
    SiblingsOf(*object).push_back(object);
    ++state->objectCount;
    // An object made under a destroyed parent is destroyed from the start. This comes after the
    // count went up, since Bury takes it down again.
    if (parent && parent->HasEnded()) {
        Bury(*object);
    }
    return *object;
}

void World::AddComponent(GameObject& object, Component* component, bool isEnabled) {
    component->_host = &object;
    component->_isEnabled = isEnabled;
    object._components.push_back(component);
    // Such a component stays in its object's list and is freed with it. It was never created, so
    // it gets no OnDestroy and need not be in destroyedComponents.
    if (object.HasEnded()) {
        component->_isDestroyed = true;
        component->EndLife();
    }
}

// Updates the active flags from the top down and collects the components of the objects that
// changed. It stops at an object whose flag stays as it was, taking all below it to be in line
// already. A destroyed object counts as inactive, which is how Destroy gets OnDisable called
// throughout a tree.
void World::Mark(GameObject& object, bool isParentActive, std::vector<Component*>& changed) {
    const bool isActive = isParentActive && object._isActiveSelf && !object._isDestroyed;
    if (isActive == object._isActiveInHierarchy) {
        return;
    }
    object._isActiveInHierarchy = isActive;
    changed.insert(changed.end(), object._components.begin(), object._components.end());
    for (GameObject* child : object._children) {
        Mark(*child, isActive, changed);
    }
}

void World::Refresh(std::span<GameObject* const> trees) {
    std::vector<Component*> changed;
    for (GameObject* tree : trees) {
        // All trees are marked before the first callback, so code in one tree already finds the
        // others active. A root counts as having an active parent.
        Mark(*tree, !tree->_parent || tree->_parent->_isActiveInHierarchy, changed);
    }
    // Any of these calls may switch objects on or off again, so each looks at how things stand by then.
    for (Component* component : changed) {
        Create(*component);
    }
    for (Component* component : changed) {
        Refresh(*component);
    }
}

void World::Refresh(GameObject& tree) {
    Refresh(std::array{&tree});
}

void World::Create(Component& component) {
    if (!component._isCreated && !component._isDestroyed && component._host->_isActiveInHierarchy) {
        // Set before the call, so that an OnCreate that leads back here is not run twice. One that
        // throws still counts as created and gets its OnDestroy.
        component._isCreated = true;
        Call(component, &Component::OnCreate);
    }
}

void World::Refresh(Component& component) {
    Create(component);
    const bool isActive = component._host->_isActiveInHierarchy && !component._isDestroyed;
    // Routines end when the object goes inactive or the component is destroyed. Merely disabling
    // the component leaves them running.
    if (!isActive) {
        component._routines.StopAll();
    }
    const bool shouldRun = isActive && component._isEnabled;
    if (shouldRun == component._isRunning) {
        return;
    }
    // Set before the callbacks, so that a nested switch compares against the new state and does
    // not repeat this one.
    component._isRunning = shouldRun;
    if (!shouldRun) {
        Call(component, &Component::OnDisable);
        return;
    }
    // A component switched off and on again before its start is listed twice. StartNewComponents
    // then starts it once, as _isStarted is set by the first entry.
    if (!component._isStarted) {
        state->toStart.push_back(&component);
    }
    // A disabled component stays listed until RunAll sweeps it out. The flag keeps it from being
    // added a second time, and so updated twice a frame, if it is enabled again before that.
    if (component._hasUpdate && !std::exchange(component._isInUpdateList, true)) {
        state->toUpdate.push_back(&component);
    }
    if (component._hasLateUpdate && !std::exchange(component._isInLateUpdateList, true)) {
        state->toLateUpdate.push_back(&component);
    }
    Call(component, &Component::OnEnable);
}

void World::SetEnabled(Component& component, bool isEnabled) {
    // One that still waits for its OnCreate is enabled, or not, with the rest of its tree.
    if (std::exchange(component._isEnabled, isEnabled) != isEnabled && component._isCreated) {
        Refresh(component);
    }
}

// The list depends on the current _parent, so an object must be taken out before _parent changes
// and put in afterwards.
std::vector<GameObject*>& World::SiblingsOf(const GameObject& object) {
    return object._parent ? object._parent->_children : state->roots;
}

void World::Reparent(GameObject& object, GameObject* parent, bool keepWorldPose) {
    if (object.HasEnded() || parent == object._parent) {
        return;
    }
    if (parent && parent->IsChildOf(object)) {
        throw std::invalid_argument(object.HierarchyPath() + " cannot be put under itself");
    }
    // Moving under a destroyed parent destroys the object too, as that parent's children have
    // already been buried.
    if (parent && parent->HasEnded()) {
        Destroy(object);
        return;
    }
    // The world pose has to be read while the old parent still applies.
    const Vector3 position = object.Position();
    const Quaternion rotation = object.Rotation();
    const Vector3 scale = object.LossyScale();
    std::erase(SiblingsOf(object), &object);
    object._parent = parent;
    object._survivesScenes = false;
    SiblingsOf(object).push_back(&object);
    object.MarkPoseStale();
    if (keepWorldPose) {
        object.SetPosition(position);
        object.SetRotation(rotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One;
        for (int axis = 0; axis < 3; ++axis) {
            // Under a parent of scale 4, a world scale of 2 becomes a local scale of 0.5. Where
            // the parent's scale is zero no local value could restore it, so that axis keeps the
            // one it has.
            if (parentScale[axis] != 0.0f) {
                object._localScale[axis] = scale[axis] / parentScale[axis];
            }
        }
    }
    // Works on a copy, because OnParentChanged may add or destroy components.
    for (Component* component : std::vector(object._components)) {
        Call(*component, [&](Component& moved) { moved.OnParentChanged(keepWorldPose); });
    }
    // The new parent may differ from the old one in being active, which switches the whole
    // subtree.
    Refresh(object);
}

void World::Unpack(GameObject& tree) {
    // The children are taken out first, so that destroying the emptied tree does not take them
    // along.
    const std::vector<GameObject*> children = std::exchange(tree._children, {});
    for (GameObject* child : children) {
        child->_parent = nullptr;
        child->MarkPoseStale();
        state->roots.push_back(child);
    }
    Destroy(tree);
    Refresh(children);
}

// Ends a whole subtree that has already been disabled, parents before children. OnDestroy follows
// that order, and FreeDestroyed frees the objects' components in the reverse one. The caller
// detaches the top object; those below stay in their parents' lists.
void World::Bury(GameObject& object) {
    object._isDestroyed = true;
    object.EndLife();
    --state->objectCount;
    state->destroyedObjects.push_back(&object);
    for (Component* component : object._components) {
        component->_isDestroyed = true;
        component->EndLife();
        state->destroyedComponents.push_back(component);
    }
    for (GameObject* child : object._children) {
        Bury(*child);
    }
}

void World::Destroy(GameObject& object) {
    // Setting the flag first makes a repeated call, even one from an OnDisable below, do nothing.
    // It also makes Refresh see the tree as inactive while it still hangs in its place.
    if (std::exchange(object._isDestroyed, true)) {
        return;
    }
    Refresh(object);
    // An OnDisable may have destroyed an ancestor, which then took this object along.
    if (!object.HasEnded()) {
        std::erase(SiblingsOf(object), &object);
        Bury(object);
    }
}

void World::Destroy(Component& component) {
    if (std::exchange(component._isDestroyed, true)) {
        return;
    }
    // Once off its host's list, the component is neither buried nor freed with the host.
    // FreeDestroyed deletes it by way of detachedComponents instead.
    std::erase(component._host->_components, &component);
    state->destroyedComponents.push_back(&component);
    state->detachedComponents.push_back(&component);
    Refresh(component);
    component.EndLife();
}

void World::Unload(bool includeKept) {
    state->isUnloading = true;
    // Callbacks may make new roots while the old ones go, so this repeats until no root is left to
    // remove.
    while (true) {
        std::vector<GameObject*> leaving = state->roots;
        std::erase_if(leaving, [&](const GameObject* root) { return root->_survivesScenes && !includeKept; });
        if (leaving.empty()) {
            break;
        }
        // Every leaving root is marked before the first OnDisable, and all are disabled before any
        // is buried.
        for (GameObject* root : leaving) {
            root->_isDestroyed = true;
        }
        Refresh(leaving);
        for (GameObject* root : leaving) {
            // An OnDisable may have moved this root under another leaving one, which then took it
            // along. SiblingsOf finds it wherever it hangs by now.
            if (!root->HasEnded()) {
                std::erase(SiblingsOf(*root), root);
                Bury(*root);
            }
        }
        FreeDestroyed();
    }
    FreeDestroyed();
    state->isUnloading = false;
}

bool World::IsUnloading() {
    return state->isUnloading;
}

void World::StartNewComponents() {
    // Goes by index and reads the size anew, because an OnStart may enable further components,
    // which then start in this same pass. One that is not running is dropped here and listed again
    // by its next enabling.
    for (std::size_t i = 0; i < state->toStart.size(); ++i) {
        Component& component = *state->toStart[i];
        if (component._isRunning && !std::exchange(component._isStarted, true)) {
            Call(component, &Component::OnStart);
        }
    }
    state->toStart.clear();
}

// Calls the components listed at the outset, then sweeps the list. With A, B and C listed, suppose
// A disables B and enables D: B is skipped, C runs, and D waits for the next pass. The sweep then
// leaves A, C and D. Clearing the listed flag of B lets Refresh add it again later.
void World::RunAll(std::vector<Component*>& list, bool Component::*isWanted, bool Component::*isListed,
                   void (Component::*call)()) {
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        if (component._isRunning && component._isStarted) {
            Call(component, call);
        }
    }
    std::erase_if(list, [&](Component* component) {
        component->*isListed = component->_isRunning && component->*isWanted;
        return !(component->*isListed);
    });
}

void World::Update() {
    RunAll(state->toUpdate, &Component::_hasUpdate, &Component::_isInUpdateList, &Component::Update);
}

void World::LateUpdate() {
    RunAll(state->toLateUpdate, &Component::_hasLateUpdate, &Component::_isInLateUpdateList, &Component::LateUpdate);
}

void World::FreeDestroyed() {
    FreeRetired();
    // OnDestroy and destructors may destroy more, so this goes round until both lists stay empty.
    while (!state->destroyedObjects.empty() || !state->destroyedComponents.empty()) {
        // By index, since an OnDestroy may add to this list; what it adds is handled in the same
        // loop.
        for (std::size_t i = 0; i < state->destroyedComponents.size(); ++i) {
            if (Component& component = *state->destroyedComponents[i]; component._isCreated) {
                Call(component, &Component::OnDestroy);
            }
        }
        state->destroyedComponents.clear();
        // The lists hold plain pointers, so destroyed components must leave them before the memory
        // goes.
        for (auto* list : {&state->toStart, &state->toUpdate, &state->toLateUpdate}) {
            std::erase_if(*list, [](const Component* component) { return component->_isDestroyed; });
        }
        // Taking the lists out lets destructors add to fresh ones, which the next round handles.
        const std::vector<Component*> components = std::exchange(state->detachedComponents, {});
        const std::vector<GameObject*> objects = std::exchange(state->destroyedObjects, {});
        for (Component* component : components) {
            delete component;
        }
        // The objects go only after all their components, and these last to first, so that what the first object of
        // a scene owns outlives everything that depends on it.
        for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
            for (auto& owned = (*object)->_components; !owned.empty();) {
                // The component leaves its object's list before its destructor runs at the end of
                // this scope.
                const std::unique_ptr<Component> component(owned.back());
                owned.pop_back();
            }
            FreeRetired();
        }
        for (GameObject* object : objects) {
            delete object;
        }
        FreeRetired();
    }
}

void World::SendFocus(bool hasFocus) {
    CallRunning([&](Component& component) { component.OnApplicationFocus(hasFocus); });
    // Losing focus thus sends OnApplicationFocus(false) to all, and then OnApplicationPause(true).
    CallRunning([&](Component& component) { component.OnApplicationPause(!hasFocus); });
}

void World::SendQuit() {
    CallRunning(&Component::OnApplicationQuit);
}

void World::SetStrict(bool isStrict) {
    state->isStrict = isStrict;
}

// This is the live list. Copy it before a loop that may create, move or destroy roots.
const std::vector<GameObject*>& World::Roots() {
    return state->roots;
}

int World::ObjectCount() {
    return state->objectCount;
}

} // namespace Engine
