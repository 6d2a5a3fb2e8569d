/*
 * Reaches the boss's state changes through a chain of events in which each handler subscribes to
 * the next: player spawned, boss preparation complete, controller preparation complete, model
 * state changed. The order matters, because each step gives access to the object that raises the
 * next event. A state that arrives is played on this object's animator and then passed on to
 * listeners.
 */
#include "levels/finish/boss/BossStatesController.h"

#include "framework/gameplay/PlayerService.h"
#include "framework/hub/ServicesHubBase.h"
#include "levels/finish/boss/BossAnimationController.h"
#include "snake/boss/BossFinishSnakeModel.h"
#include "snake/boss/SnakeBossFinishController.h"
#include "snake/player/SnakePlayer.h"

namespace LevelElements {

void BossStatesController::OnCreate() {
    auto& playerService = Infrastructure::Resolve<Infrastructure::PlayerService>();
    playerService.OnPlayerSpawned.Add(this, &BossStatesController::OnPlayerSpawned_Handler);
}

void BossStatesController::OnStart() {
    Host().RequireComponent<BossAnimationController>().SetState(BossStateType::Idle);
}

void BossStatesController::OnDisable() {
    // There is nothing to remove if no player has spawned yet.
    if (_player) {
        _player->OnBossPreparationComplete.Remove(this);
    }
}

void BossStatesController::OnPlayerSpawned_Handler(Snake::SnakePlayer& player) {
    _player = player;
    player.OnBossPreparationComplete.Add(this, &BossStatesController::OnBossPreparationComplete_Handler);
}

void BossStatesController::OnBossPreparationComplete_Handler() {
    _player->OnBossPreparationComplete.Remove(this);
    // Null when the player's current controller is of another kind, and the chain then ends here.
    _playerController = _player->TryGetCurrentSnakeController<Snake::SnakeBossFinishController>();
    if (_playerController) {
        _playerController->OnPreparationComplete.Add(this, &BossStatesController::OnPreparationComplete_Handler);
    }
}

void BossStatesController::OnPreparationComplete_Handler() {
    if (auto* model = dynamic_cast<Snake::BossFinishSnakeModel*>(_playerController->Model())) {
        model->OnBossStateChanged.Add(this, &BossStatesController::OnBossStateChanged_Handler);
    }
}

void BossStatesController::OnBossStateChanged_Handler(BossStateType state) {
    // The animation is set first, so listeners react to a boss that is already in the new state.
    Host().RequireComponent<BossAnimationController>().SetState(state);
    OnBossStateChanged.Raise(state);
}

} // namespace LevelElements
