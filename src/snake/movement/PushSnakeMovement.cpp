/*
 * Plays a timed shove: the push curve gives the power, a subclass's Shove turns it into a step,
 * and the road checks then correct that step in turn.
 */
#include "snake/movement/PushSnakeMovement.h"

#include "framework/configs/MovementConfig.h"

namespace Snake {

using namespace Engine;

TimedPushMovement::TimedPushMovement(const Configs::MovementConfig& config, float bodyRadius, Vector3 direction,
                                     float strength)
    : _direction(direction), _strength(strength) {
    SetConfig(config);
    Initialize(LayerMask::Named({"Ground"}), bodyRadius, config.BorderOffset);
}

Vector3 TimedPushMovement::GetMovementVector(float timeStep, Vector3 /*input*/) {
    _movementTime += timeStep;
    const float power = Config().PushCurve.Evaluate(Math::InverseLerp(0.0f, Config().PushDuration, _movementTime));
    Vector3 movement = CheckRoadBounds(Shove(_direction, power * _strength, timeStep));
    movement = CheckForwardMovement(movement, Config().ForwardSpeed * timeStep);
    movement = CheckGround(movement, timeStep);
    // Completion comes last, so the final step is still worked out and returned.
    if (_movementTime >= Config().PushDuration) {
        Complete();
    }
    return movement;
}

Vector3 PushSnakeMovement::Shove(Vector3 direction, float power, float timeStep) const {
    // Power scales only the sideways part: a RoadWidth of 4, direction.x of 1, power of 0.5 and
    // timeStep of 0.02 give 0.04 in x, while z keeps full speed.
    return Vector3{Config().RoadWidth * direction.x * power, 0.0f, Config().ForwardSpeed} * timeStep;
}

// The direction's length counts twice, so doubling it gives four times the step.
Vector3 BackwardPushSnakeMovement::Shove(Vector3 direction, float power, float timeStep) const {
    // The configured strength is tuned against the square of the frame time.
    return direction.WithY(0.0f) * (power * direction.Magnitude() * timeStep * timeStep);
}

} // namespace Snake
