#pragma once

#include "snake/movement/BaseSnakeMovement.h"

namespace Snake {

/// A shove that follows the configured push curve and ignores the player's input.
class TimedPushMovement : public BaseSnakeMovement {
public:
    TimedPushMovement(const Configs::MovementConfig& config, float bodyRadius, Engine::Vector3 direction,
                      float strength);

    SnakeMovementPriorityType Priority() const override { return SnakeMovementPriorityType::Medium; }
    Engine::Vector3 GetMovementVector(float timeStep, Engine::Vector3 input) override;

private:
    /// The step before the road has its say. `power` is the curve's value times the strength.
    virtual Engine::Vector3 Shove(Engine::Vector3 direction, float power, float timeStep) const = 0;

    Engine::Vector3 _direction;
    float _strength;
    float _movementTime = 0.0f;
};

/// To the side, while the snake runs on.
class PushSnakeMovement final : public TimedPushMovement {
public:
    using TimedPushMovement::TimedPushMovement;

private:
    Engine::Vector3 Shove(Engine::Vector3 direction, float power, float timeStep) const override;
};

/// Backward, tail first.
class BackwardPushSnakeMovement final : public TimedPushMovement {
public:
    using TimedPushMovement::TimedPushMovement;

private:
    Engine::Vector3 Shove(Engine::Vector3 direction, float power, float timeStep) const override;
};

} // namespace Snake
