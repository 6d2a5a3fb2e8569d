#pragma once

#include "engine/core/Routine.h"
#include "snake/movement/BaseSnakeMovement.h"

namespace Engine {
class GameObject;
}

namespace Infrastructure {
class ICoroutineRunnerService;
}

namespace Snake {

/// Turns a frame's input into a step: by the base movement, or by the one modifier that has taken over.
class SnakeMovement final : public Engine::Object {
public:
    SnakeMovement(Infrastructure::ICoroutineRunnerService& coroutineRunner, Engine::GameObject& transform,
                  const Configs::MovementConfig& config, float bodyRadius);

    Engine::Vector3 GetMovementVector(float timeStep, Engine::Vector3 input);

    /// Refused while a modifier of higher priority runs.
    void SetMovementModifier(std::shared_ptr<ISnakeMovement> modifier);
    /// The same, and back to the base movement when the modifier completes.
    void SetModifierUntilComplete(const std::shared_ptr<ISnakeMovement>& modifier);
    /// The same for a pipe, whose surface the snake then keeps `snakeRadius` above. Any other movement is ignored.
    void TryEnterPipe(const std::shared_ptr<ISnakeMovement>& movement, float snakeRadius);
    void RemoveMovementModifier();
    /// The modifier, or the base movement while there is none.
    ISnakeMovement& ActiveMovement() { return _movementModifier ? *_movementModifier : _baseMovement; }
    /// Raises the base movement's speed by `acceleration` a second, or at once for 0.
    void IncreaseSnakeSpeed(float multiplier, float acceleration);

    const Configs::MovementConfig& Config() const { return _baseMovement.Config(); }

    /// With the movement that is active from now on.
    Engine::Event<ISnakeMovement*> OnSnakeMovementChanged;

private:
    Engine::Routine Coroutine_IncreaseSpeed(float multiplier, float acceleration);

    Infrastructure::ICoroutineRunnerService& _coroutineRunner;
    Engine::GameObject& _transform;
    BaseSnakeMovement _baseMovement;
    std::shared_ptr<ISnakeMovement> _movementModifier;
    Engine::RoutineHandle _changeSpeedCoroutine;
};

} // namespace Snake
