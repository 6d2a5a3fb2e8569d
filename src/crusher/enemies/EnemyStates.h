#pragma once

#include "crusher/enemies/EnemyStateMashine.h"
#include "engine/core/Object.h"

namespace Crusher {

class EnemyState : public IEnemyState, public Engine::Object {
public:
    explicit EnemyState(StickmanEnemy& enemy);

    void OnExit() override {}

protected:
    bool IsPlayerNear(Engine::Vector3 position) const;
    bool IsPlayerNear() const;
    bool HasArrived() const;

    StickmanEnemy& _enemy;
    /// Where the stickman stood when the state was made.
    Engine::Vector3 _startPosition;
};

/// Stands at its place, and fidgets now and then.
class EnemyStateIdle final : public EnemyState {
public:
    using EnemyState::EnemyState;

    void OnEnter() override;
    void OnStay() override;

private:
    float _idle2Time = 0.0f;
};

/// Flees from the player's snake, a short dash at a time.
class EnemyStateRun final : public EnemyState {
public:
    using EnemyState::EnemyState;

    void OnEnter() override;
    void OnStay() override;

private:
    void Flee();

    float _checkingTime = 0.0f;
    float _coolingTime = 0.0f;
};

/// Catches its breath before it walks back.
class EnemyStateTired final : public EnemyState {
public:
    using EnemyState::EnemyState;

    void OnEnter() override;
    void OnStay() override;

private:
    float _coolingTime = 0.0f;
};

/// Finds its way to a place.
class EnemyStateMoveToZone final : public EnemyState {
public:
    EnemyStateMoveToZone(StickmanEnemy& enemy, Engine::Vector3 target) : EnemyState(enemy), _target(target) {}

    void OnEnter() override;
    void OnStay() override;

private:
    Engine::Vector3 _target;
};

/// Walks out of its building, where there is no navigation mesh, and does not panic meanwhile.
class EnemyStateMoveToSpawnZone final : public EnemyState {
public:
    EnemyStateMoveToSpawnZone(StickmanEnemy& enemy, Engine::Vector3 target) : EnemyState(enemy), _target(target) {}

    void OnEnter() override;
    void OnStay() override {}

private:
    Engine::Vector3 _target;
};

} // namespace Crusher
