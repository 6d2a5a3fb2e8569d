/*
 * Ties one stickman to its agent, movement settings, animator and container. OnCreate has to run
 * before a state uses the agent or the settings. The state machine advances only while the player
 * exists, because the states read the player's position without a check of their own.
 */
#include "crusher/enemies/StickmanEnemy.h"

#include "crusher/level/CrusherLevelController.h"
#include "crusher/spawners/EnemyContainer.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/configs/GameConfig.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "snake/effects/NodesScaleEffect.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

void StickmanEnemy::Describe(Fields& fields) {
    fields("enemyType", _enemyType)("bonesCount", _bonesCount)("effectSpeed", _effectSpeed);
    fields("maxEffectScale", _maxEffectScale)("effectDistance", _effectDistance)("minDistance", _minDistance);
    fields("animator", _animator)("animationStates", _animationStates);
}

void StickmanEnemy::OnCreate() {
    Agent = Host().RequireComponent<NavMeshAgent>();
    _movementConfig = &Resolve<ResourcesService>().GameConfig().CrusherMovementConfig;
}

void StickmanEnemy::Update() {
    if (Player.IsAlive()) {
        _stateMachine.Update();
    }
}

void StickmanEnemy::SetAnimatorState(StickManAnimationState state) {
    // A trigger left over from an earlier state could otherwise still fire after the new one.
    for (const std::string& trigger : _animationStates) {
        _animator->ResetTrigger(trigger);
    }
    // The enum's value is the index, so the list must keep the enum's order; a list that is too
    // short makes at() throw.
    _animator->SetTrigger(_animationStates.at(static_cast<std::size_t>(state)));
}

std::shared_ptr<Snake::NodesScaleEffect> StickmanEnemy::GetScaleEffect() const {
    return std::make_shared<Snake::NodesScaleEffect>(_effectSpeed, _maxEffectScale, _effectDistance);
}

void StickmanEnemy::CleanLinksOnEatEnemy() {
    if (SpawnZone) {
        // The level is reached through SpawnZone, so the link is cleared last. A second call then
        // finds it null and does nothing.
        std::erase(SpawnZone->LevelController->Enemies, this);
        SpawnZone->RemoveEnemy(*this);
        SpawnZone = nullptr;
    }
}

} // namespace Crusher
