/*
 * Routes each frame's input to a lasting base movement or to the single modifier that overrides
 * it. The active movement is given the object's position before it is asked for a step. Changes of
 * modifier are announced through OnSnakeMovementChanged, so that listeners can adapt the body. The
 * speed multiplier belongs to the base movement and outlives the modifiers.
 */
#include "snake/movement/SnakeMovement.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/configs/MovementConfig.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "snake/movement/RotationMovement.h"

namespace Snake {

using namespace Engine;

SnakeMovement::SnakeMovement(Infrastructure::ICoroutineRunnerService& coroutineRunner, GameObject& transform,
                             const Configs::MovementConfig& config, float bodyRadius)
    : _coroutineRunner(coroutineRunner), _transform(transform) {
    _baseMovement.SetConfig(config);
    _baseMovement.Initialize(LayerMask::Named({"Ground", "Holes"}), bodyRadius, config.BorderOffset);
}

Vector3 SnakeMovement::GetMovementVector(float timeStep, Vector3 input) {
    ISnakeMovement& movement = ActiveMovement();
    movement.SetPosition(_transform.Position());
    return movement.GetMovementVector(timeStep, input);
}

void SnakeMovement::SetMovementModifier(std::shared_ptr<ISnakeMovement> modifier) {
    if (_movementModifier) {
        // Equal priority replaces: a push ends a dash, both being Medium, but is refused during a
        // High pipe ride.
        if (modifier->Priority() < _movementModifier->Priority()) {
            return;
        }
        _movementModifier->Dispose();
    }
    _movementModifier = std::move(modifier);
    // The config has to be in place before listeners hear of the modifier or ask it for a step.
    _movementModifier->SetConfig(Config());
    OnSnakeMovementChanged.Raise(_movementModifier.get());
}

void SnakeMovement::SetModifierUntilComplete(const std::shared_ptr<ISnakeMovement>& modifier) {
    modifier->OnComplete.Add(this, &SnakeMovement::RemoveMovementModifier);
    SetMovementModifier(modifier);
}

void SnakeMovement::TryEnterPipe(const std::shared_ptr<ISnakeMovement>& movement, float snakeRadius) {
    if (auto* rotation = dynamic_cast<RotationMovement*>(movement.get())) {
        SetModifierUntilComplete(movement);
        // The radius arrives after the change event, so a listener to that event can't count on it
        // yet.
        rotation->Initialize(snakeRadius);
    }
}

// Runs from within the modifier's own OnComplete, and drops it without calling Dispose, which is
// kept for replacement.
void SnakeMovement::RemoveMovementModifier() {
    _movementModifier.reset();
    OnSnakeMovementChanged.Raise(&_baseMovement);
}

void SnakeMovement::IncreaseSnakeSpeed(float multiplier, float acceleration) {
    // An immediate change may also lower the multiplier, whereas the ramp only ever raises it.
    if (acceleration == 0.0f) {
        _baseMovement.SetSpeedMultiplier(multiplier);
        return;
    }
    _coroutineRunner.CustomStopCoroutine(_changeSpeedCoroutine);
    _changeSpeedCoroutine = _coroutineRunner.StartCoroutine(Coroutine_IncreaseSpeed(multiplier, acceleration));
}

Routine SnakeMovement::Coroutine_IncreaseSpeed(float multiplier, float acceleration) {
    // Checked once, as the routine begins; a modifier that arrives later doesn't halt the ramp.
    if (_movementModifier) {
        co_return;
    }
    while (_baseMovement.SpeedMultiplier() < multiplier) {
        // The last step may overshoot: from 1.0 toward 1.5, at 2 a second and 0.1 s a frame, it
        // goes 1.2, 1.4, 1.6.
        _baseMovement.SetSpeedMultiplier(_baseMovement.SpeedMultiplier() + acceleration * Time::DeltaTime());
        co_await NextFrame();
    }
}

} // namespace Snake
