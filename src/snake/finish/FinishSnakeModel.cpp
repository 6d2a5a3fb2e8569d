/*
 * Moves the snake along the finish path and decides how its run ends. Initialize works out from
 * the snake's reach how far the head may go: either to the end of the path, or to a turning point
 * from which it retreats. Simulate then moves the body, tests for completion, tests for the turn
 * and last looks for a new column. The completion callback would be repeated by further steps, so
 * its receiver has to stop the simulation.
 */
#include "snake/finish/FinishSnakeModel.h"

#include "framework/configs/FinishConfig.h"
#include "framework/configs/MovementConfig.h"
#include "levels/finish/FinishCamerasController.h"
#include "levels/finish/path/FinishPath.h"
#include "snake/config/SnakeConfig.h"

namespace Snake {

using namespace Engine;

namespace {

/// A helix and the run to the next.
constexpr int ElementsPerColumn = 2;

} // namespace

// The base is initialised first, so it reads the arguments before they are moved into the member.
FinishSnakeModel::FinishSnakeModel(ModelArguments arguments)
    : PathSnakeModel(arguments.Nodes, arguments.FinishPath, arguments.SnakeConfig.NodesDistance),
      _arguments(std::move(arguments)) {}

void FinishSnakeModel::Initialize() {
    PlaceHeadAtStart();
    _maxPathDistance = _path.GetMaxDistance(Reach(), _arguments.FinishConfig.DistanceOffsetToCylinder);
    _baseSpeed = _arguments.MovementConfig.ForwardSpeed * _arguments.FinishConfig.GetForwardSpeedMultiplier(1.0f);
    _isMoveToEnd = Math::Approximately(_maxPathDistance, _path.Length());
    // Snapping a nearly equal distance to the exact length lets the completion test and the path's
    // end agree.
    if (_isMoveToEnd) {
        _maxPathDistance = _path.Length();
    }
    _arguments.CamerasController.Initialize();
    // CheckPathElement reports from the second column on, so the first is reported here.
    ReportMultiplier(1);
}

void FinishSnakeModel::Simulate(float deltaTime) {
    const float step = CurrentSpeed() * deltaTime;
    if (_isForwardMove) {
        _currentDistance += step;
        PlaceEntering(_currentDistance);
    } else {
        _currentDistance -= step;
        _backwardMoveDistance += step;
        PlaceAll(_currentDistance);
    }
    if (IsComplete()) {
        if (_arguments.CompleteCallback) {
            _arguments.CompleteCallback(_isMoveToEnd);
        }
        return;
    }
    if (_isForwardMove && _currentDistance >= _maxPathDistance) {
        TurnBack();
    }
    CheckPathElement();
}

float FinishSnakeModel::Reach() const {
    return _arguments.OriginalLength - _arguments.FinishConfig.TailLengthOnCylinder;
}

float FinishSnakeModel::CurrentSpeed() const {
    const Configs::FinishConfig& config = _arguments.FinishConfig;
    if (_isMoveToEnd) {
        return _path.IsInLastElement(_currentDistance) ? config.ChestForwardSpeed : _baseSpeed;
    }
    // The remaining way shrinks to zero at the turn and grows again on the way back, so one curve
    // serves braking and picking up speed. With a ReverseSpeedDistance of 4 and 1 remaining,
    // nearness is 0.75.
    const float remaining = _maxPathDistance - _currentDistance;
    if (_isForwardMove && remaining > config.ReverseSpeedDistance) {
        return _baseSpeed;
    }
    const float nearness = Math::InverseLerp(config.ReverseSpeedDistance, 0.0f, remaining);
    return (_isForwardMove ? _baseSpeed : config.ReverseMovementSpeed) * config.GetReverseSpeedMultiplier(nearness);
}

bool FinishSnakeModel::IsComplete() const {
    // A retreat is measured by the way covered since the turn, not by the position on the path.
    return _isForwardMove ? _isMoveToEnd && _currentDistance >= _maxPathDistance : _backwardMoveDistance >= Reach();
}

void FinishSnakeModel::TurnBack() {
    _isForwardMove = false;
    _arguments.CamerasController.EnableEndCamera();
    _path.ClampElements(_currentDistance);
}

void FinishSnakeModel::CheckPathElement() {
    const int index = _path.GetElementIndexAtDistance(_currentDistance);
    // Only a helix two elements further on counts, so runs between columns and the way back report
    // nothing. From index 0, reaching index 2 gives multiplier 2 / 2 + 1 = 2, and index 4 gives 3.
    if (index != _currentPathElementIndex + ElementsPerColumn) {
        return;
    }
    _currentPathElementIndex = index;
    _arguments.CamerasController.SetNext();
    if (!_path.IsInLastElement(_currentDistance)) {
        ReportMultiplier(index / ElementsPerColumn + 1);
    } else if (_arguments.OnLastPlatformCallback) {
        _arguments.OnLastPlatformCallback();
    }
}

void FinishSnakeModel::ReportMultiplier(int multiplier) const {
    if (_arguments.FinishMultiplierCallback) {
        _arguments.FinishMultiplierCallback(multiplier);
    }
}

} // namespace Snake
