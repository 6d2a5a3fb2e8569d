#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace Engine {

/// Owns the objects and runs the life cycle of their components. For the scene's own classes and the runtime.
class World {
public:
    /// An object that stays dormant until it, or the new tree that it is part of, is activated.
    static GameObject& NewObject(std::string name, GameObject* parent, bool isActiveSelf);
    /// Takes ownership; calls nothing.
    static void AddComponent(GameObject& object, Component* component, bool isEnabled);
    static void Loaded(Component& component) { component.OnLoaded(); }

    /// Brings the trees in line with their active flags: OnDisable, or OnCreate for all and then OnEnable.
    static void Refresh(std::span<GameObject* const> trees);
    static void Refresh(GameObject& tree);
    static void Refresh(Component& component);
    static void SetEnabled(Component& component, bool isEnabled);
    /// Moves the object in the hierarchy and tells its components.
    static void Reparent(GameObject& object, GameObject* parent, bool keepWorldPose);
    /// Turns the children of a dormant tree into active root objects and drops the rest.
    static void Unpack(GameObject& tree);
    static std::vector<GameObject*>& SiblingsOf(const GameObject& object);

    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    /// Disables, then destroys, then frees every root, sparing those kept across scenes unless told otherwise.
    static void Unload(bool includeKept);
    static bool IsUnloading();

    static void StartNewComponents();
    static void Update();
    static void LateUpdate();
    static void FreeDestroyed();
    static void SendFocus(bool hasFocus);
    static void SendQuit();

    /// While set, a ContentError from OnCreate or OnEnable reaches whoever activated the object.
    static void SetStrict(bool isStrict);

    static const std::vector<GameObject*>& Roots();
    static int ObjectCount();

private:
    static void Mark(GameObject& object, bool isParentActive, std::vector<Component*>& changed);
    static void Create(Component& component);
    static void Bury(GameObject& object);
    static void RunAll(std::vector<Component*>& list, bool Component::*isWanted, bool Component::*isListed,
                       void (Component::*call)());
};

} // namespace Engine
