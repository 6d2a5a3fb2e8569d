/*
 * Keeps the registered enemies informed of the player's level and switches their input on by
 * distance. Levels arrive through the player service's event, which is subscribed to in Init and
 * released in Dispose. While enemies are active, a coroutine checks each one against the player
 * every frame.
 */
#include "framework/gameplay/EnemiesService.h"

#include "framework/configs/GameConfig.h"
#include "framework/gameplay/PlayerService.h"
#include "framework/loading/ResourcesService.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "snake/enemy/SnakeEnemy.h"
#include "snake/enemy/SnakeEnemyController.h"
#include "snake/model/SnakeModel.h"
#include "snake/player/SnakePlayer.h"

namespace Infrastructure {

using namespace Engine;
using Snake::SnakeEnemy;

EnemiesService::EnemiesService(ICoroutineRunnerService& coroutineRunner, PlayerService& playerService,
                               ResourcesService& resourcesService)
    : _coroutineRunner(coroutineRunner), _playerService(playerService), _resourcesService(resourcesService) {}

void EnemiesService::Init() {
    _startEnemyDistance = _resourcesService.GameConfig().GlobalEnemiesConfig.StartEnemyDistance;
    _playerService.OnPlayerLevelChanged.Add(this, &EnemiesService::OnPlayerLevelChanged_Handler);
}

void EnemiesService::Dispose() {
    _playerService.OnPlayerLevelChanged.Remove(this);
}

void EnemiesService::RegisterEnemy(SnakeEnemy& enemy) {
    _enemies.emplace_back(enemy);
    // An enemy that registers after a level change has missed the event, so it is given the last
    // level heard, or 0 if there was none.
    enemy.Refresh(_lastPlayerLevel);
}

void EnemiesService::UnregisterEnemy(SnakeEnemy& enemy) {
    std::erase_if(_enemies, [&](const Ref<SnakeEnemy>& listed) { return listed.Get() == &enemy; });
}

void EnemiesService::SetEnemiesActive(bool isActive) {
    // Stopping comes first even when activating, so that a repeated activation does not leave two
    // loops running.
    _coroutineRunner.CustomStopCoroutine(_updateEnemiesCoroutine);
    if (isActive) {
        _updateEnemiesCoroutine = _coroutineRunner.StartCoroutine(Coroutine_UpdateEnemies());
    }
}

void EnemiesService::UpgradeEnemiesLength(int amount) {
    for (const Ref<SnakeEnemy>& enemy : _enemies) {
        enemy->ChangeSnakeLevel(amount);
    }
}

void EnemiesService::OnPlayerLevelChanged_Handler(int level) {
    _lastPlayerLevel = level;
    for (const Ref<SnakeEnemy>& enemy : _enemies) {
        enemy->Refresh(level);
    }
}

Routine EnemiesService::Coroutine_UpdateEnemies() {
    while (true) {
        // Read again each frame because the snake can be replaced between frames. With no player,
        // every enemy's input is switched off.
        const Snake::SnakePlayer* player = _playerService.Player();
        for (const Ref<SnakeEnemy>& enemy : _enemies) {
            // The last node is the tail. The model must have at least one node, as `back()` on an
            // empty container is undefined.
            const float tailZ = enemy->Controller().Model().Nodes().back().Position.z;
            // The difference is signed. With a start distance of 30, a tail at 120 and a player at
            // 95 give 25, so input is on; once the player is past the tail the value is negative
            // and input stays on.
            enemy->Controller().SetInputActive(player && tailZ - player->Host().Position().z < _startEnemyDistance);
        }
        co_await NextFrame();
    }
}

} // namespace Infrastructure
