#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/hub/IService.h"

#include <vector>

namespace Snake {
class SnakeEnemy;
}

namespace Infrastructure {

class ICoroutineRunnerService;
class PlayerService;
class ResourcesService;

/// Sets the enemy snakes moving as the player nears them, and tells them the player's level.
class EnemiesService final : public IService, public Engine::Object {
public:
    EnemiesService(ICoroutineRunnerService& coroutineRunner, PlayerService& playerService,
                   ResourcesService& resourcesService);

    void Init() override;
    void Dispose() override;

    void RegisterEnemy(Snake::SnakeEnemy& enemy);
    void UnregisterEnemy(Snake::SnakeEnemy& enemy);
    /// Starts or stops the range check. Stopping leaves each enemy as it was last set.
    void SetEnemiesActive(bool isActive);
    void UpgradeEnemiesLength(int amount);

private:
    void OnPlayerLevelChanged_Handler(int level);
    Engine::Routine Coroutine_UpdateEnemies();

    ICoroutineRunnerService& _coroutineRunner;
    PlayerService& _playerService;
    ResourcesService& _resourcesService;
    std::vector<Engine::Ref<Snake::SnakeEnemy>> _enemies;
    int _lastPlayerLevel = 0;
    float _startEnemyDistance = 0.0f;
    Engine::RoutineHandle _updateEnemiesCoroutine;
};

} // namespace Infrastructure
