/*
 * Holds a stickman's current behaviour and switches it. The named methods each build a fresh state
 * object and pass it to ChangeState, so asking for the same state again restarts it.
 */
#include "crusher/enemies/EnemyStateMashine.h"

#include "crusher/enemies/EnemyStates.h"
#include "crusher/enemies/StickmanEnemy.h"
#include "crusher/spawners/EnemyContainer.h"

using namespace Engine;

namespace Crusher {

void EnemyStateMashine::ChangeState(std::shared_ptr<IEnemyState> state) {
    if (_currentState) {
        _currentState->OnExit();
    }
    // The old state is still the current one during OnEnter. A state change made in there would be
    // overwritten by the assignment below.
    state->OnEnter();
    _currentState = std::move(state);
}

void EnemyStateMashine::Update() {
    if (_currentState) {
        _currentState->OnStay();
    }
}

void EnemyStateMashine::Idle() {
    ChangeState(Make<EnemyStateIdle>(_enemy));
}

void EnemyStateMashine::Run() {
    ChangeState(Make<EnemyStateRun>(_enemy));
}

void EnemyStateMashine::Tired() {
    ChangeState(Make<EnemyStateTired>(_enemy));
}

void EnemyStateMashine::MoveToMediumZone(Vector3 position) {
    ChangeState(Make<EnemyStateMoveToSpawnZone>(_enemy, position));
}

void EnemyStateMashine::MoveToSpawnZone(const EnemyContainer& container) {
    ChangeState(Make<EnemyStateMoveToZone>(_enemy, container.SpawnPlaces.at(_enemy.SpawnPlaceIndex).Position));
}

void EnemyStateMashine::ChangeZone(EnemyContainer& container, int place) {
    // The place is taken when the walk begins, not on arrival.
    container.SpawnPlaces.at(place).Busy = true;
    _enemy.SpawnZone = container;
    // Must be set before MoveToSpawnZone, which reads the index to find the destination.
    _enemy.SpawnPlaceIndex = place;
    MoveToSpawnZone(container);
}

} // namespace Crusher
