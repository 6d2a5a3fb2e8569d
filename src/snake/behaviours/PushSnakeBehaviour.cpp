#include "snake/behaviours/PushSnakeBehaviour.h"

#include "framework/configs/MovementConfig.h"
#include "snake/config/SnakeConfig.h"
#include "snake/movement/PushSnakeMovement.h"
#include "snake/movement/SnakeMovement.h"

namespace Snake {

using namespace Engine;

namespace {

/// Any less is the rounding error of a head-on contact.
constexpr float SmallestLean = 1e-3f;

} // namespace

PushSnakeBehaviour::PushSnakeBehaviour(Vector3 targetDirection, const Configs::MovementConfig& movementConfig,
                                       const Configs::SnakeConfig& snakeConfig, SnakeMovement& movement)
    : _targetDirection(targetDirection), _movementConfig(movementConfig), _snakeConfig(snakeConfig),
      _movement(movement) {}

void PushSnakeBehaviour::Behave() {
    const float radius = _snakeConfig.DiameterMultiplier();
    // A side push runs forward and ignores the finger. If it could cut a retreat short, a snake between an obstacle and
    // the road's edge would go back and forth for ever.
    const bool isRetreating =
        _targetDirection.z < 0.0f && dynamic_cast<BackwardPushSnakeMovement*>(&_movement.ActiveMovement());
    if (std::abs(_targetDirection.x) > SmallestLean && !isRetreating) {
        const Vector3 side = Vector3::Right * Math::Sign(_targetDirection.x);
        _movement.SetModifierUntilComplete(
            Make<PushSnakeMovement>(_movementConfig, radius, side, _movementConfig.SidePushStrength));
    } else {
        _movement.SetModifierUntilComplete(Make<BackwardPushSnakeMovement>(_movementConfig, radius, Vector3::Back,
                                                                           _movementConfig.BackwardPushStrength));
    }
}

} // namespace Snake
