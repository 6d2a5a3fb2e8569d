/*
 * Moves the snake along the finish path in two phases, switched by _isForwardMove. First the head
 * advances at a constant speed until it reaches the path's end; then the distance stays fixed
 * while the path's radius shrinks. Boss states are reported along the way from a private copy of
 * the configured list.
 */
#include "snake/boss/BossFinishSnakeModel.h"

#include "framework/configs/MovementConfig.h"
#include "levels/finish/FinishCamerasController.h"
#include "levels/finish/path/FinishPath.h"
#include "snake/config/SnakeConfig.h"

namespace Snake {

BossFinishSnakeModel::BossFinishSnakeModel(ModelArguments arguments)
    : PathSnakeModel(arguments.Nodes, arguments.FinishPath, arguments.SnakeConfig.NodesDistance),
      _arguments(std::move(arguments)) {}

void BossFinishSnakeModel::Initialize() {
    PlaceHeadAtStart();
    // Only the curve's value at 1 is used: a ForwardSpeed of 10 and a value of 1.5 give 15 units a
    // second for the whole climb.
    _baseSpeed = _arguments.MovementConfig.ForwardSpeed * _arguments.FinishConfig.ForwardSpeedMultiplier.Evaluate(1.0f);
    _bossStates = _arguments.FinishConfig.BossStatesOnPath;
    _arguments.CamerasController.Initialize();
    _arguments.CamerasController.EnableEndCamera();
}

void BossFinishSnakeModel::Simulate(float deltaTime) {
    if (_isForwardMove) {
        _currentDistance += _baseSpeed * deltaTime;
    }
    // Once the climb is over, the stored distance is scaled with the path: 40 becomes 20 when
    // GetProportionalLength returns 0.5.
    PlaceEntering(_isForwardMove ? _currentDistance : _currentDistance * _path.GetProportionalLength());
    if (_isForwardMove && _currentDistance >= _path.Length()) {
        _isForwardMove = false;
        if (_arguments.OnShrinkageStarted) {
            _arguments.OnShrinkageStarted();
        }
        const Configs::SecondFinishConfig& config = _arguments.FinishConfig;
        _path.ChangeRadius(config.ReduceRadiusFromInitialState, config.RadiusReductionSpeed,
                           Engine::Guard(this, _arguments.CompleteCallback));
        return;
    }
    CheckBossStates();
}

void BossFinishSnakeModel::CheckBossStates() {
    for (Configs::SecondFinishConfig::BossState& state : _bossStates) {
        // On a path of length 40, a state at 0.5 is due once the distance exceeds 20. If several
        // are due, the first in the list goes now and the next has to wait for another frame.
        if (!state.IsExecuted && state.PathCompletionPercent * _path.Length() < _currentDistance) {
            state.IsExecuted = true;
            OnBossStateChanged.Raise(state.BossStateType);
            return;
        }
    }
}

} // namespace Snake
