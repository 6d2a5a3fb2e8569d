#pragma once

#include "engine/core/Event.h"
#include "framework/hub/IService.h"

namespace Infrastructure {

class EnemiesService;
class IInputService;
class LevelsMangerService;
class PlayerService;

/// Turns the level and the player's snake into one run.
class GameService final : public IService, public Engine::Object {
public:
    Engine::Event<> OnGameStarted;
    /// These two are raised only between StartGame and StopGame.
    Engine::Event<> OnPlayerWin;
    Engine::Event<> OnPlayerLose;

    GameService(IInputService& inputService, LevelsMangerService& levelsService, PlayerService& playerService,
                EnemiesService& enemiesService);

    /// Replaces the level and the snake, and lets input in.
    void LoadGame();
    void StartGame();
    void StopGame();
    /// Replaces the level alone, without a snake.
    void ResetLevel();

private:
    void OnPlayerDied_Handler() { OnPlayerLose.Raise(); }
    void OnPlayerWon_Handler() { OnPlayerWin.Raise(); }

    IInputService& _inputService;
    LevelsMangerService& _levelsService;
    PlayerService& _playerService;
    EnemiesService& _enemiesService;
};

} // namespace Infrastructure
