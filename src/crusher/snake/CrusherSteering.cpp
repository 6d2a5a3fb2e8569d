/*
 * Holds the arithmetic of steering: a turn capped in degrees, a speed made of three factors, and a
 * step that the ground may shift or refuse.
 */
#include "crusher/snake/CrusherSteering.h"

#include "crusher/configs/CrusherMovementConfig.h"
#include "crusher/configs/CrusherUpgradesConfig.h"
#include "crusher/snake/CrusherSnakeSatelliteController.h"
#include "snake/model/SnakeModel.h"

using namespace Engine;
using Configs::CrusherUpgradesConfig;

namespace Snake {

Vector3 TurnTowards(Vector3 direction, Vector3 target, float maxDegrees) {
    // About the vertical, so that turning right round also stays on the ground.
    const float angle = SignedAngle(direction, target.WithY(0.0f), Vector3::Up);
    // With maxDegrees at 10, a target 90 degrees away turns the direction by 10, and one 4 degrees
    // away by the full 4.
    return Quaternion::AngleAxis(Math::Clamp(angle, -maxDegrees, maxDegrees), Vector3::Up) * direction;
}

float CrusherSpeed(const Configs::CrusherMovementConfig& config) {
    const float load = CrusherUpgradesConfig::IsOverweight() ? config.OverWeightSpeedMultiplier : 1.0f;
    return CrusherUpgradesConfig::CurrentSpeed() * config.CrusherSpeedMultiplier * load;
}

void CrusherForwardMovementApplier::ApplyMovement(Vector3 movement) {
    // Snake and model take the same corrected point, so they stay together; without a valid point
    // neither moves.
    if (const auto point = CrusherSnakeSatelliteController::GetClosestValidPoint(_snake.Position() + movement)) {
        _snake.SetPosition(*point);
        _model.ApplyMovement(*point);
    }
}

} // namespace Snake
