#pragma once

#include "snake/controller/ISnakeController.h"
#include "snake/player/PlayerSnakeBase.h"

namespace Configs {
struct GameConfig;
}

namespace LevelElements {
class FinishCamerasController;
class FinishPath;
} // namespace LevelElements

namespace Snake {

class SnakePlayerController;

/// The player's snake in the runner. At the finish it hands its body from the running controller to another.
class SnakePlayer final : public PlayerSnakeBase {
public:
    /// Subscribe first: this already reports the starting level.
    void Init();

    /// Null during a finish.
    SnakePlayerController* SnakeController() const;
    /// Null unless the current controller is a `TController`.
    template <class TController>
    TController* TryGetCurrentSnakeController() const {
        return dynamic_cast<TController*>(CurrentController());
    }

    /// Sends the snake up the columns. `completeCallback` is told whether it reached the chest. Does nothing unless the
    /// snake is alive and still running.
    void SetFinishState(LevelElements::FinishPath& path, LevelElements::FinishCamerasController& camerasController,
                        std::function<void(bool)> completeCallback, std::function<void(int)> finishMultiplierCallback,
                        Engine::Action onLastPlatformCallback);

    /// Has the snake run on and shoot. `onObstacleCollided`, then `onFinishCompleted` with false, are called when a
    /// pillar stops it. Does nothing unless the snake is alive and still running.
    void SetPillarsFinishState(std::function<void(bool)> onFinishCompleted, Engine::Action onObstacleCollided);
    /// Sends a snake that is among the pillars round the boss.
    void SetBossFinishState(LevelElements::FinishPath& path, std::function<void(bool)> onBossDefeatedCallback,
                            LevelElements::FinishCamerasController& camerasController);

    /// The boss's controller has become the current one.
    Engine::Event<> OnBossPreparationComplete;

private:
    const Configs::GameConfig* _gameConfig = nullptr;
};

} // namespace Snake
