#pragma once

#include "engine/core/Event.h"
#include "snake/movement/DistanceResolvers.h"

namespace Configs {
struct MovementConfig;
struct SnakeConfig;
} // namespace Configs

namespace Snake {

/// Brings the head straight to the start of a finish path.
class PrepareToFinishSnakeModel final : public Engine::Object, public ISnakeModel {
public:
    struct ModelArguments {
        SnakeNodes& Nodes;
        Engine::Vector3 TargetPoint;
        const Configs::SnakeConfig& SnakeConfig;
        /// By the share of the way that is done.
        const Engine::Curve& ForwardSpeedMultiplier;
        const Configs::MovementConfig& MovementConfig;
        /// Called in every step once the head is there.
        Engine::Action CompleteCallback;
    };

    explicit PrepareToFinishSnakeModel(ModelArguments arguments);

    SnakeNodes& Nodes() override { return _arguments.Nodes; }
    void Initialize() override;
    void Simulate(float deltaTime) override;

private:
    ModelArguments _arguments;
    ForwardDistanceResolver _distanceResolver;
    float _initDistanceToTarget = 0.0f;
};

} // namespace Snake
