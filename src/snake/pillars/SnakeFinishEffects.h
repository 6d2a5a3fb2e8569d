#pragma once

#include "engine/core/Routine.h"

namespace Configs {
struct SecondFinishConfig;
}

namespace Infrastructure {
class ICoroutineRunnerService;
}

namespace Snake {

class SnakeLevel;
class SnakeModel;

/// The bulges that run up the body, each ahead of the volley that it turns into.
class SnakeFinishEffects final : public Engine::Object {
public:
    SnakeFinishEffects(SnakeModel& model, SnakeLevel& level, Infrastructure::ICoroutineRunnerService& coroutineRunner,
                       const Configs::SecondFinishConfig& config)
        : _model(model), _level(level), _coroutineRunner(coroutineRunner), _config(config) {}

    void StartReversedProjectilesEffects();
    void StopReversedProjectilesEffects() { _effectsCoroutine.Stop(); }

    /// A bulge's length and speed as shares of the body; both are smaller on a longer snake.
    float GetEffectDistance() const;
    float GetRelativeSpeed() const;
    float GetEffectTimeGoingThroughSnake() const;

private:
    float RemapLevel(int level, float atMinLevel, float atMaxLevel) const;
    Engine::Routine Coroutine_Effects();

    SnakeModel& _model;
    SnakeLevel& _level;
    Infrastructure::ICoroutineRunnerService& _coroutineRunner;
    const Configs::SecondFinishConfig& _config;
    Engine::RoutineHandle _effectsCoroutine;
};

} // namespace Snake
