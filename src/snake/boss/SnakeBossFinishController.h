#pragma once

#include "snake/finish/SnakePathController.h"

namespace Configs {
struct SecondFinishConfig;
}

namespace LevelElements {
class FinishCamerasController;
class FinishPath;
} // namespace LevelElements

namespace Snake {

class SnakeFinishWithPillarsController;

/// The player's snake wrapping and squeezing the boss.
class SnakeBossFinishController final : public SnakePathController {
public:
    struct ControllerArguments {
        SnakeNodes& NodeCache;
        LevelElements::FinishPath& FinishPath;
        const Configs::SnakeConfig& SnakeConfig;
        const Configs::MovementConfig& MovementConfig;
        const Configs::SecondFinishConfig& FinishConfig;
        /// Called with true.
        std::function<void(bool)> OnBossDefeatedCallback;
        SnakeFinishWithPillarsController& PlayerControllerBase;
        Engine::GameObject& SnakeTransform;
        LevelElements::FinishCamerasController& CamerasController;
    };

    /// The head has reached the helix, and Model is now a BossFinishSnakeModel.
    Engine::Event<> OnPreparationComplete;

    explicit SnakeBossFinishController(ControllerArguments arguments);

private:
    void OnPrepareCompeted_Handler() override;
    void OnBossDefeated_Handler();

    ControllerArguments _arguments;
};

} // namespace Snake
