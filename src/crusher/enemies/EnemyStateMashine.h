#pragma once

#include "engine/math/Vector.h"

#include <memory>

namespace Crusher {

class EnemyContainer;
class StickmanEnemy;

class IEnemyState {
public:
    virtual void OnEnter() = 0;
    /// Once a frame. It runs to its end even when it changes the state on the way.
    virtual void OnStay() = 0;
    virtual void OnExit() = 0;

protected:
    ~IEnemyState() = default;
};

/// What one stickman is doing. Each operation changes to a new state of that kind.
class EnemyStateMashine {
public:
    explicit EnemyStateMashine(StickmanEnemy& enemy) : _enemy(enemy) {}

    const IEnemyState* CurrentState() const { return _currentState.get(); }
    void ChangeState(std::shared_ptr<IEnemyState> state);
    void Update();

    void Idle();
    void Run();
    void Tired();
    /// Walks out of its building in a straight line to `position`, and from there to its place.
    void MoveToMediumZone(Engine::Vector3 position);
    /// Walks to its place in `container`.
    void MoveToSpawnZone(const EnemyContainer& container);
    /// Takes a place of another container and walks there, without joining that container's list.
    void ChangeZone(EnemyContainer& container, int place);

private:
    StickmanEnemy& _enemy;
    std::shared_ptr<IEnemyState> _currentState;
};

} // namespace Crusher
