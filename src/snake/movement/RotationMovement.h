#pragma once

#include "engine/scene/GameObject.h"
#include "snake/movement/ISnakeMovement.h"

namespace Snake {

/// Onto a pipe, round and round along it, and off at its exit.
class RotationMovement final : public ISnakeMovement {
public:
    /// `mainPoint` lies on the pipe's axis at its start and faces along it. The side of the road that `startPosition`
    /// is on decides which way the snake turns. `rotationSpeed` is in degrees a second.
    RotationMovement(Engine::Vector3 startPosition, Engine::GameObject& mainPoint, Engine::GameObject& exitPoint,
                     float pipeRadius, float forwardSpeed, float rotationSpeed, float length);

    void Initialize(float snakeRadius);
    SnakeMovementPriorityType Priority() const override { return SnakeMovementPriorityType::High; }
    Engine::Vector3 GetMovementVector(float timeStep, Engine::Vector3 input) override;

    /// The share of the pipe's length that lies behind the head.
    float Progress() const { return _length > 0.0f ? _currentLength / _length : 1.0f; }

private:
    enum class Phase { Entry, Rotation, Exit, Complete };

    /// Steps toward `point`, never past it, and goes on to `next` once within `reach`.
    Engine::Vector3 Approach(Engine::Vector3 point, float reach, Phase next, float timeStep);
    Engine::Vector3 Spiral(float timeStep);

    /// A copy, which travels along the pipe while the level's own point stays.
    Engine::Ref<Engine::GameObject> _mainPoint;
    Engine::Ref<Engine::GameObject> _exitPoint;
    Engine::Vector3 _entryPoint;
    float _pipeRadius;
    float _forwardSpeed;
    float _rotationSpeed;
    float _length;
    float _rotationDirection;
    float _currentLength = 0.0f;
    float _snakeRadius = 0.0f;
    Phase _phase = Phase::Entry;
};

} // namespace Snake
