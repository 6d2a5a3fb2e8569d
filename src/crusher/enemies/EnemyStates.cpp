/*
 * Moves a stickman between idling, panicking, resting and walking. A state drives the animator and
 * the agent in OnEnter, tests timers and the distance to the player in OnStay, and moves on by
 * asking the stickman's state machine for another state. The rest of OnStay still runs after such
 * a request, so when two tests pass in one frame the later one decides.
 */
#include "crusher/enemies/EnemyStates.h"

#include "crusher/configs/CrusherMovementConfig.h"
#include "crusher/enemies/StickmanEnemy.h"
#include "crusher/snake/CrusherSnakePlayer.h"
#include "crusher/spawners/EnemyContainer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace Crusher {

namespace {

constexpr float MinFirstFidgetDelay = 3.0f;
constexpr float MaxFirstFidgetDelay = 20.0f;
constexpr float MinFidgetDelay = 7.0f;
constexpr float MaxFidgetDelay = 24.0f;

} // namespace

// The position is taken at construction, so a state has to be made at the moment the stickman
// enters it.
EnemyState::EnemyState(StickmanEnemy& enemy) : _enemy(enemy), _startPosition(enemy.Host().Position()) {}

bool EnemyState::IsPlayerNear(Vector3 position) const {
    return Distance(_enemy.Player->Host().Position(), position) < _enemy.MinDistance();
}

bool EnemyState::IsPlayerNear() const {
    return IsPlayerNear(_enemy.Host().Position());
}

bool EnemyState::HasArrived() const {
    return _enemy.Agent->RemainingDistance() <= _enemy.Agent->StoppingDistance();
}

void EnemyStateIdle::OnEnter() {
    _idle2Time = Random().Range(MinFirstFidgetDelay, MaxFirstFidgetDelay);
    _enemy.SetAnimatorState(StickManAnimationState::Idle);
}

void EnemyStateIdle::OnStay() {
    _idle2Time -= Time::DeltaTime();
    if (_idle2Time < 0.0f) {
        _enemy.SetAnimatorState(StickManAnimationState::Idle2);
        _idle2Time = Random().Range(MinFidgetDelay, MaxFidgetDelay);
    }
    // Measured from the spot where idling began, not from the body's present position.
    if (IsPlayerNear(_startPosition)) {
        _enemy.StateMachine().Run();
    }
}

void EnemyStateRun::OnEnter() {
    _enemy.SetAnimatorState(StickManAnimationState::PanicRun);
    _checkingTime = _enemy.MovementConfig().EnemyCheckingDelay;
    Flee();
}

// Aims straight away from the player. With the player at (0, 0, 0), the stickman at (3, 0, 4) and
// a run distance of 10, the direction is (0.6, 0, 0.8) and the destination (9, 0, 12).
void EnemyStateRun::Flee() {
    // A new dash restarts the cooling time, so the walk back begins only once this delay has
    // passed without another dash.
    _coolingTime = _enemy.MovementConfig().EnemyCoolingDelay;
    const Vector3 position = _enemy.Host().Position();
    const Vector3 away = (position - _enemy.Player->Host().Position()).Normalized();
    _enemy.Agent->SetDestination(position + away * _enemy.MovementConfig().EnemyPanicRunDistance);
}

void EnemyStateRun::OnStay() {
    // Read first: an order given below would make the agent's path pending.
    const bool hasArrived = HasArrived();
    _coolingTime -= Time::DeltaTime();
    _checkingTime -= Time::DeltaTime();
    if (_checkingTime < 0.0f) {
        if (IsPlayerNear()) {
            Flee();
        }
        _checkingTime = _enemy.MovementConfig().EnemyCheckingDelay;
    }
    if (_coolingTime < 0.0f) {
        _enemy.StateMachine().MoveToSpawnZone(*_enemy.SpawnZone);
    }
    // The end of a dash is judged at once, without waiting for the next check: the stickman dashes
    // again if the player is still near, and rests if not.
    if (hasArrived) {
        if (IsPlayerNear()) {
            Flee();
        } else {
            _enemy.StateMachine().Tired();
        }
        _checkingTime = _enemy.MovementConfig().EnemyCheckingDelay;
    }
}

void EnemyStateTired::OnEnter() {
    _enemy.SetAnimatorState(StickManAnimationState::Tired);
    _coolingTime = _enemy.MovementConfig().EnemyCoolingDelay;
}

void EnemyStateTired::OnStay() {
    if (IsPlayerNear(_startPosition)) {
        _enemy.StateMachine().Run();
    }
    _coolingTime -= Time::DeltaTime();
    if (_coolingTime < 0.0f) {
        _enemy.StateMachine().MoveToSpawnZone(*_enemy.SpawnZone);
    }
}

void EnemyStateMoveToZone::OnEnter() {
    _enemy.SetAnimatorState(StickManAnimationState::Run);
    _enemy.Agent->SetDestination(_target);
}

void EnemyStateMoveToZone::OnStay() {
    if (HasArrived()) {
        _enemy.StateMachine().Idle();
    }
    // Tested after the arrival, so a stickman that arrives beside the player ends the frame
    // running, not idling.
    if (IsPlayerNear()) {
        _enemy.StateMachine().Run();
    }
}

void EnemyStateMoveToSpawnZone::OnEnter() {
    _enemy.SetAnimatorState(StickManAnimationState::Run);
    GameObject& body = _enemy.Host();
    // Dropping the height difference keeps the body upright when the two points lie at different
    // heights.
    body.SetForward((_target - _startPosition).WithY(0.0f));
    // The tween takes a duration, so it is derived from the agent's speed: 6 units at speed 3 take
    // 2 seconds. A speed of zero gives no duration instead of a division by zero.
    const float speed = _enemy.Agent->Speed();
    const float seconds = speed > 0.0f ? Distance(_startPosition, _target) / speed : 0.0f;
    // Being eaten deactivates the stickman, and the link then ends the walk.
    Tweens::Move(body, _target, seconds).SetLink(body).OnComplete([&enemy = _enemy] {
        // The callback holds the stickman and not this state, so it does not depend on the state
        // object's lifetime.
        enemy.StateMachine().MoveToSpawnZone(*enemy.SpawnZone);
    });
}

} // namespace Crusher
