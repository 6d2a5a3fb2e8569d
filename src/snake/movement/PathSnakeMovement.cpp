/*
 * Dashes through a list of points at three times the forward speed, then completes with one plain
 * step in the last direction.
 */
#include "snake/movement/PathSnakeMovement.h"

#include "framework/configs/MovementConfig.h"

namespace Snake {

using namespace Engine;

namespace {

constexpr float PointReach = 0.1f;
constexpr float DashSpeedMultiplier = 3.0f;

} // namespace

Vector3 PathSnakeMovement::GetMovementVector(float timeStep, Vector3 /*input*/) {
    const float step = Config().ForwardSpeed * timeStep;
    // Only z counts, so a point at z = 5 is reached from 4.95 however far aside, and one call
    // passes at most one point.
    if (_targetPointIndex < _points.size() && _points[_targetPointIndex]->Position().z - Position().z <= PointReach) {
        ++_targetPointIndex;
    }
    if (_targetPointIndex >= _points.size()) {
        OnComplete.Raise();
        return _previousDirection.WithY(0.0f) * step;
    }
    _previousDirection = (_points[_targetPointIndex]->Position() - Position()).Normalized();
    return _previousDirection.WithY(0.0f) * (step * DashSpeedMultiplier);
}

} // namespace Snake
