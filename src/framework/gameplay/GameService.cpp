/*
 * Carries a run from loading to stopping. LoadGame prepares the level, the snake, the camera and
 * input; StartGame switches the enemies on and subscribes to deaths and wins, which the handlers
 * relay as this service's own events. StopGame switches input and enemies off and drops the
 * subscriptions. StartGame belongs after LoadGame, since it subscribes to the snake and level that
 * are current at that moment.
 */
#include "framework/gameplay/GameService.h"

#include "framework/gameplay/EnemiesService.h"
#include "framework/gameplay/PlayerService.h"
#include "framework/input/IInputService.h"
#include "framework/loading/LevelsMangerService.h"
#include "levels/level/LevelController.h"
#include "snake/player/SnakePlayer.h"

namespace Infrastructure {

using LevelElements::LevelController;

GameService::GameService(IInputService& inputService, LevelsMangerService& levelsService, PlayerService& playerService,
                         EnemiesService& enemiesService)
    : _inputService(inputService), _levelsService(levelsService), _playerService(playerService),
      _enemiesService(enemiesService) {}

void GameService::LoadGame() {
    _levelsService.LoadCurrentLevel();
    // The level has to be loaded first, because the snake is spawned at its player root. The
    // camera then needs both.
    _playerService.SpawnPlayer();
    _levelsService.CurrentLevelController()->SetCameraToPlayer(_playerService.Player()->Host());
    _inputService.EnableInput(true);
}

void GameService::StartGame() {
    // Raised before the subscriptions below are made, so a death or win during this call is not
    // relayed.
    OnGameStarted.Raise();
    _enemiesService.SetEnemiesActive(true);
    if (Snake::SnakePlayer* player = _playerService.Player()) {
        player->OnPlayerDied.Add(this, &GameService::OnPlayerDied_Handler);
    }
    if (LevelController* level = _levelsService.CurrentLevelController()) {
        // The level can report a death as well as the snake, and both end in OnPlayerLose.
        level->OnPlayerDied.Add(this, &GameService::OnPlayerDied_Handler);
        level->OnPlayerWon.Add(this, &GameService::OnPlayerWon_Handler);
    }
}

void GameService::StopGame() {
    _inputService.EnableInput(false);
    _enemiesService.SetEnemiesActive(false);
    if (Snake::SnakePlayer* player = _playerService.Player()) {
        player->OnPlayerDied.Remove(this);
    }
    if (LevelController* level = _levelsService.CurrentLevelController()) {
        level->OnPlayerDied.Remove(this);
        level->OnPlayerWon.Remove(this);
    }
}

void GameService::ResetLevel() {
    _levelsService.LoadCurrentLevel();
}

} // namespace Infrastructure
