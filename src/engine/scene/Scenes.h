#pragma once

#include "engine/scene/Component.h"

/// The scene being played. The scene "Game" is the template `Scenes/Game`, whose children become the root objects.
namespace Engine::Scenes {

/// Replaces the scene in a later frame: everything but the objects kept across scenes is disabled, then destroyed,
/// then freed, and the new scene is built. Ignored while another load is pending. A scene that cannot be loaded is
/// logged, and the current one goes on.
void LoadAsync(std::string name);
/// Raised between two scenes, for the systems whose settings belong to one.
inline Event<> OnSceneLeft;
const std::string& CurrentName();
/// True while the objects of a scene that is being left are disabled and destroyed; nothing should be made then.
bool IsUnloading();

/// In hierarchy order, those kept across scenes included.
const std::vector<GameObject*>& Roots();
/// All live objects, inactive ones too.
int ObjectCount();

/// Every `T` on an active object, in hierarchy order. Walks the whole scene.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> matches;
    for (const GameObject* root : Roots()) {
        if (root->IsActiveSelf()) {
            const std::vector<T*> found = root->GetComponentsInChildren<T>();
            matches.insert(matches.end(), found.begin(), found.end());
        }
    }
    return matches;
}

/// The first of FindAll, or null.
template <class T>
T* Find() {
    const std::vector<T*> matches = FindAll<T>();
    return matches.empty() ? nullptr : matches.front();
}

} // namespace Engine::Scenes
