/*
 * Builds an enemy snake from its own copies of the game's configurations and paints it by whether
 * the player can eat it. OnCreate must come first, as it makes the controller and the appearance
 * that OnEnable and Refresh use. The last player level is remembered, so the enemy can be
 * repainted when its own level changes.
 */
#include "snake/enemy/SnakeEnemy.h"

#include "engine/assets/Fields.h"
#include "framework/configs/GameConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/gameplay/EnemiesService.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "snake/enemy/SnakeAppearance.h"
#include "snake/level/SnakeLevel.h"
#include "snake/level/SnakeLevelPlaneController.h"

namespace Snake {

using namespace Engine;
using namespace Infrastructure;

SnakeEnemy::SnakeEnemy() = default;
SnakeEnemy::~SnakeEnemy() = default;

void SnakeEnemy::Describe(Fields& fields) {
    fields("snakeLevel", _snakeLevel)("shouldSyncLevelWithPlayerUpgrades", _shouldSyncLevelWithPlayerUpgrades);
    fields("snakeSpeed", _snakeSpeed)("levelPlane", _levelPlane)("tooBigMarks", _tooBigMarks);
    fields("widthForFirstLevel", _widthForFirstLevel)("lengthForFirstLevel", _lengthForFirstLevel);
}

void SnakeEnemy::Refresh(int playerLevel) {
    _playerLevel = playerLevel;
    // An equal level is still edible: a player at 5 can eat a 5 but not a 6.
    _isTooBig = playerLevel < _controller->Level().CurrentSnakeLevel();
    _levelPlane->RefreshColor(_isTooBig ? _enemiesConfig->CannotEatColor : _enemiesConfig->CanEatColor);
    _snakeAppearance->Refresh(_isTooBig);
    for (const Ref<GameObject>& mark : _tooBigMarks) {
        mark->SetActive(_isTooBig);
    }
}

void SnakeEnemy::ChangeSnakeLevel(int amount) {
    if (amount > 0 && _shouldSyncLevelWithPlayerUpgrades) {
        _controller->Level().ChangeSnakeLevel(true, amount, false);
        // The player's upgrade was reported first, and compared with the old level.
        Refresh(_playerLevel);
    }
}

void SnakeEnemy::OnCreate() {
    const Configs::GameConfig& gameConfig = Resolve<ResourcesService>().GameConfig();
    _enemiesConfig = &gameConfig.GlobalEnemiesConfig;

    _movementConfig = std::make_unique<Configs::MovementConfig>(gameConfig.MovementConfig);
    // This is a copy, so the speed changes for this enemy alone. The controller keeps references
    // to both copies, which is why they are members.
    _movementConfig->ForwardSpeed = _snakeSpeed;

    _snakeConfig = std::make_unique<Configs::SnakeConfig>(gameConfig.SnakeConfig);
    _snakeConfig->OverrideWithEnemySettings(*_enemiesConfig);
    // The enemy's own values are set after the shared enemy settings, so they win. A level of 3
    // with 4 player upgrades starts at 7, and a sum too large for an int stops at its limit.
    _snakeConfig->DefaultLevel =
        Math::SaturatingAdd(_snakeLevel, _shouldSyncLevelWithPlayerUpgrades ? TinyPlayerData::LengthLevel() : 0);
    _snakeConfig->ScaleForTheFirstLevel = _widthForFirstLevel;
    _snakeConfig->LengthForFirstLevel = _lengthForFirstLevel;

    _controller = std::make_unique<SnakeEnemyController>(*_movementConfig, *_snakeConfig, Host());
    _snakeAppearance = std::make_unique<SnakeAppearance>(Host(), *_enemiesConfig, *_controller);
    _enemiesService = Resolve<EnemiesService>();
    // Registered last, when everything Refresh touches has been made.
    _enemiesService->RegisterEnemy(*this);
}

void SnakeEnemy::OnEnable() {
    _controller->Init();
    // It had no level yet when it registered.
    Refresh(_playerLevel);
}

void SnakeEnemy::OnDisable() {
    // Both checks cover an enemy that is disabled before OnCreate has set these members.
    if (_enemiesService) {
        _enemiesService->UnregisterEnemy(*this);
    }
    if (_controller) {
        _controller->Dispose();
    }
}

} // namespace Snake
