#pragma once

#include <string>

/// The runtime's side of Scenes.
namespace Engine::SceneLoader {

/// Throws ContentError.
void LoadNow(const std::string& name);
/// Swaps the scene once a pending load is over. Nothing of the old scene may be running.
void FinishPendingLoad();

} // namespace Engine::SceneLoader
