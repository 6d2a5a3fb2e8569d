#pragma once

#include "engine/core/Event.h"
#include "framework/data/GameEnums.h"
#include "framework/hub/IService.h"

#include <string>

namespace Infrastructure {

/// Switches between the two modes' scenes.
class SceneMangerService final : public IService, public Engine::Object {
public:
    /// Raised before the load starts.
    Engine::Event<GameType> OnSceneChanged;

    static std::string GetSceneNameByType(GameType type);

    /// The scene is replaced in a later frame.
    void LoadScene(GameType type);
};

} // namespace Infrastructure
