/*
 * Moves the head in a straight line to the target point while the distance resolver draws the body
 * after it. Initialize must run with the head at its starting place, because progress is measured
 * against that first distance.
 */
#include "snake/finish/PrepareToFinishSnakeModel.h"

#include "framework/configs/MovementConfig.h"
#include "snake/config/SnakeConfig.h"

namespace Snake {

using namespace Engine;

// The resolver reads the stored arguments, so they must stay declared before it.
PrepareToFinishSnakeModel::PrepareToFinishSnakeModel(ModelArguments arguments)
    : _arguments(std::move(arguments)), _distanceResolver(*this, _arguments.SnakeConfig.NodesDistance) {}

void PrepareToFinishSnakeModel::Initialize() {
    _initDistanceToTarget = Distance(Nodes().front().Position, _arguments.TargetPoint);
}

void PrepareToFinishSnakeModel::Simulate(float deltaTime) {
    SnakeNode& head = Nodes().front();
    // The exact comparison relies on MoveTowards ending on the target itself.
    if (head.Position == _arguments.TargetPoint) {
        if (_arguments.CompleteCallback) {
            _arguments.CompleteCallback();
        }
        return;
    }
    const Vector3 way = _arguments.TargetPoint - head.Position;
    // With 10 units at the start and 4 left, progress is 0.6.
    const float progress = Math::InverseLerp(_initDistanceToTarget, 0.0f, way.Magnitude());
    const float speed = _arguments.MovementConfig.ForwardSpeed * _arguments.ForwardSpeedMultiplier.Evaluate(progress);
    head.Direction = way.Normalized();
    head.Position = MoveTowards(head.Position, _arguments.TargetPoint, speed * deltaTime);
    _distanceResolver.ResolveDistance();
}

} // namespace Snake
