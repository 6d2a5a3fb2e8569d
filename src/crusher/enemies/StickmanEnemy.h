#pragma once

#include "crusher/enemies/EnemyStateMashine.h"
#include "crusher/enemies/EnemyType.h"
#include "engine/scene/Component.h"

namespace Configs {
struct CrusherMovementConfig;
}

namespace Engine {
class Animator;
class NavMeshAgent;
} // namespace Engine

namespace Snake {
class CrusherSnakePlayer;
class NodesScaleEffect;
} // namespace Snake

namespace Crusher {

enum class StickManAnimationState { Idle, Idle2, Tired, Run, PanicRun };

/// The prey of the arena. Its object also carries a NavMeshAgent.
class StickmanEnemy final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Starts it idling where it stands.
    void Init() { _stateMachine.Idle(); }

    Crusher::EnemyType EnemyType() const { return _enemyType; }
    int BonesCount() const { return _bonesCount; }
    /// It panics when the player's snake is nearer than this.
    float MinDistance() const { return _minDistance; }
    EnemyStateMashine& StateMachine() { return _stateMachine; }
    const Configs::CrusherMovementConfig& MovementConfig() const { return *_movementConfig; }

    void SetAnimatorState(StickManAnimationState state);
    /// The bulge that travels down the snake that swallows it.
    std::shared_ptr<Snake::NodesScaleEffect> GetScaleEffect() const;
    /// Takes it out of the arena's list and its container.
    void CleanLinksOnEatEnemy();

    Engine::Ref<Snake::CrusherSnakePlayer> Player;
    Engine::Ref<Engine::NavMeshAgent> Agent;
    /// Its current container, building or zone; null once it is eaten.
    Engine::Ref<EnemyContainer> SpawnZone;
    int SpawnPlaceIndex = 0;

private:
    void OnCreate() override;
    void Update() override;

    Crusher::EnemyType _enemyType = Crusher::EnemyType::Small;
    int _bonesCount = 1;
    float _effectSpeed = 0.0f;
    float _maxEffectScale = 0.0f;
    float _effectDistance = 0.0f;
    float _minDistance = 0.0f;
    Engine::Ref<Engine::Animator> _animator;
    /// Trigger names, by StickManAnimationState.
    std::vector<std::string> _animationStates{"Idle", "Idle_2", "Tired", "Run", "PanicRun"};

    EnemyStateMashine _stateMachine{*this};
    const Configs::CrusherMovementConfig* _movementConfig = nullptr;
};

} // namespace Crusher
