#pragma once

#include "snake/movement/MovementAppliers.h"

namespace Configs {
struct CrusherMovementConfig;
}

namespace Snake {

/// Turns a unit `direction` along the ground by at most `maxDegrees`. A zero `target` leaves it as it is.
Engine::Vector3 TurnTowards(Engine::Vector3 direction, Engine::Vector3 target, float maxDegrees);

/// The player's speed, in units a second, with its upgrade and its load.
float CrusherSpeed(const Configs::CrusherMovementConfig& config);

/// Moves a snake by the step as far as the walkable ground allows.
class CrusherForwardMovementApplier final : public SnakeObjectApplier {
public:
    using SnakeObjectApplier::SnakeObjectApplier;

    void ApplyMovement(Engine::Vector3 movement) override;
};

} // namespace Snake
