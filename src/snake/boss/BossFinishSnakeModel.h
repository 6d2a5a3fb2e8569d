#pragma once

#include "engine/core/Event.h"
#include "framework/configs/SecondFinishConfig.h"
#include "snake/finish/PathSnakeModel.h"

namespace Configs {
struct MovementConfig;
struct SnakeConfig;
} // namespace Configs

namespace LevelElements {
class FinishCamerasController;
}

namespace Snake {

/// Winds the body up the helix around the boss, then draws the helix tight.
class BossFinishSnakeModel final : public PathSnakeModel {
public:
    struct ModelArguments {
        SnakeNodes& Nodes;
        LevelElements::FinishPath& FinishPath;
        const Configs::SnakeConfig& SnakeConfig;
        const Configs::MovementConfig& MovementConfig;
        const Configs::SecondFinishConfig& FinishConfig;
        LevelElements::FinishCamerasController& CamerasController;
        /// Called once the helix is tight.
        Engine::Action CompleteCallback;
        /// Called when the head is at the top and the helix begins to tighten. May be empty.
        Engine::Action OnShrinkageStarted;
    };

    /// Each configured state once, as the head passes its place on the path; at most one in a frame.
    Engine::Event<LevelElements::BossStateType> OnBossStateChanged;

    explicit BossFinishSnakeModel(ModelArguments arguments);

    void Initialize() override;
    void Simulate(float deltaTime) override;

private:
    void CheckBossStates();

    ModelArguments _arguments;
    /// A copy, so that the marks of those reported start clear for every boss.
    std::vector<Configs::SecondFinishConfig::BossState> _bossStates;
    float _currentDistance = 0.0f;
    float _baseSpeed = 0.0f;
    bool _isForwardMove = true;
};

} // namespace Snake
