/*
 * Declares the controller that joins the approach to a finish path with the run along it. Its
 * arguments supply both stages, and its two handlers mark the end of each.
 */
#pragma once

#include "snake/finish/SnakePathController.h"

namespace Configs {
struct FinishConfig;
}

namespace LevelElements {
class FinishCamerasController;
class FinishPath;
} // namespace LevelElements

namespace Snake {

class SnakePlayerController;

/// The player's snake on the multiplier columns.
class SnakePlayerFinishController final : public SnakePathController {
public:
    // Mostly references, so what they name must outlive the controller.
    struct ControllerArguments {
        Engine::GameObject& SnakeTransform;
        SnakePlayerController& BasePlayerController;
        const Configs::SnakeConfig& SnakeConfig;
        const Configs::MovementConfig& MovementConfig;
        const Configs::FinishConfig& FinishConfig;
        LevelElements::FinishPath& FinishPath;
        LevelElements::FinishCamerasController& CamerasController;
        // Receives true when the snake got to the end of the path, false when it turned back.
        std::function<void(bool)> CompleteCallback;
        std::function<void(int)> FinishMultiplierCallback;
        Engine::Action OnLastPlatformCallback;
    };

    explicit SnakePlayerFinishController(ControllerArguments arguments);

private:
    void OnPrepareCompeted_Handler() override;
    void OnFinishMoveCompleted_Handler(bool hasChest);

    // Must stay declared before the length, which is computed from it.
    ControllerArguments _arguments;
    /// With the growth that was still pending at the finish line.
    float _originalLength;
};

} // namespace Snake
