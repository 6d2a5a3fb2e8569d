/*
 * Runs an arena from loading to its end. LoadGame puts up the arena, spawns the snakes when the
 * base level is new, fills the spawners and lets input in. StartGame then ties the death, win and
 * capacity events to this service, and StopGame or Dispose unties them. LoadGame has to come
 * before StartGame, which uses the player and the level controller without a null check.
 */
#include "crusher/services/CrusherGameService.h"

#include "crusher/configs/CrusherUpgradesConfig.h"
#include "crusher/level/CrusherLevelController.h"
#include "crusher/services/CrusherLevelsMangerService.h"
#include "crusher/services/CrusherPlayerService.h"
#include "crusher/snake/CrusherSnakePlayer.h"
#include "crusher/snake/CrusherSnakeSatellite.h"
#include "crusher/status/CrusherLevelStatus.h"
#include "framework/configs/GameConfig.h"
#include "framework/input/IInputService.h"
#include "framework/loading/GameObjectsService.h"
#include "sdk/ads/AdsService.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

namespace {

// The same setting gives the number of satellites at spawning and raises the event that adds one
// more, so both go through this accessor.
PlayerUpgradeableSetting& Capacity() {
    return Configs::CrusherUpgradesConfig::GetSetting(CrusherUpgrades::Capacity);
}

} // namespace

Vector3 CrusherGameService::GetSatelliteOffset(const Configs::CrusherMovementConfig& config, int index) {
    // Row 1 has two places, and each further row one more.
    int row = 1;
    // Takes whole rows off the index until the rest fits. Index 4 is past row 1, so it loses 2 and
    // becomes place 2 of row 2; index 5 loses 2 and then 3, and opens row 3 at place 0.
    int place = index;
    while (place > row) {
        place -= row + 1;
        ++row;
    }
    // Centres the row on the snake's axis: the places of row 1 fall at -0.5 and 0.5, those of row
    // 2 at -1, 0 and 1. The negative z in the result puts them behind the snake.
    const float fromAxis = static_cast<float>(place) - static_cast<float>(row) * 0.5f;
    return {config.XSatelliteOffset * fromAxis, 0.0f, -config.ZSatelliteOffset * static_cast<float>(row)};
}

CrusherGameService::CrusherGameService(IInputService& inputService, CrusherLevelsMangerService& levelsService,
                                       CrusherPlayerService& playerService, AdsService& adsService,
                                       ResourcesService& resourcesService, GameObjectsService& gameObjectsService)
    : _inputService(inputService), _levelsService(levelsService), _playerService(playerService),
      _adsService(adsService), _resourcesService(resourcesService), _gameObjectsService(gameObjectsService) {}

void CrusherGameService::LoadGame() {
    // Has to come first: the level controller read on the next line is null until this call has
    // made the base level.
    const bool hadBaseLevel = _levelsService.LoadCurrentLevel();
    CrusherLevelController& level = *_levelsService.CurrentLevelController();
    // A base level that already stood keeps its snakes, so a later load changes the arena around
    // them. Spawning here again would add a second set of satellites.
    if (!hadBaseLevel) {
        _playerService.SpawnPlayer();
        level.SetCameraToPlayer(_playerService.Player()->Host());
        SpawnSatellites();
    }
    const Ref player = _playerService.Player();
    // Comes after the spawning above, because the spawners are given the player.
    level.InitLevelSpawners(*player, CrusherLevelStatus::LoadStatus(), _levelsService.CurrentLevelIndex());
    level.UpdateNavMesh();
    _inputService.EnableInput(true);
    EnableAdsIfShould();
}

void CrusherGameService::StartGame() {
    // Raised before the handlers are added; the levels service answers it by starting to load the
    // next arena.
    OnGameStarted.Raise();
    const Ref player = _playerService.Player();
    CrusherLevelController& level = *_levelsService.CurrentLevelController();
    // The snake and the level can each report a death, and both reports end in OnPlayerLose.
    player->OnPlayerDied.Add(this, &CrusherGameService::OnPlayerDied_Handler);
    level.OnPlayerDied.Add(this, &CrusherGameService::OnPlayerDied_Handler);
    level.OnPlayerWon.Add(this, &CrusherGameService::OnPlayerWon_Handler);
    // The handler takes the new level minus one as the index. Going from level 3 to level 4 spawns
    // satellite 3, the next one after 0, 1 and 2.
    Capacity().OnLevelChanged.Add(this, &CrusherGameService::SpawnSatelliteOnUpgrade);
}

void CrusherGameService::StopGame() {
    _inputService.EnableInput(false);
    Unsubscribe();
    EnableAdsIfShould();
}

// Dispose calls this too, possibly before an arena was ever loaded, so the player and the level
// controller are checked for null. Whatever StartGame subscribes to must be removed here.
void CrusherGameService::Unsubscribe() {
    Capacity().OnLevelChanged.Remove(this);
    if (Snake::CrusherSnakePlayer* player = _playerService.Player()) {
        player->OnPlayerDied.Remove(this);
    }
    if (CrusherLevelController* level = _levelsService.CurrentLevelController()) {
        level->OnPlayerDied.Remove(this);
        level->OnPlayerWon.Remove(this);
    }
}

void CrusherGameService::EnableAdsIfShould() {
    // Indices start from 0 and the configured number counts arenas from 1. With EnableAfterLevel
    // at 2, index 1 is arena 2 and changes nothing, while index 2 is arena 3 and turns ads on.
    const int arenaNumber = _levelsService.CurrentLevelIndex() + 1;
    if (!_adsService.IsActive() && arenaNumber > _resourcesService.GameConfig().AdsConfig.EnableAfterLevel) {
        _adsService.Enable();
    }
}

void CrusherGameService::SpawnSatellites() {
    const int configured = _resourcesService.GameConfig().CrusherMovementConfig.SatelliteCount;
    // OneSatellitePerLevel is a marker and not a count: it makes the capacity level the number of
    // satellites. Other values are used as the count itself.
    const bool followsCapacity = configured == Configs::CrusherMovementConfig::OneSatellitePerLevel;
    const int count = followsCapacity ? Capacity().CurrentLevel() : configured;
    // Starts the sum of delays anew for a whole set. A satellite added later by an upgrade goes on
    // from the sum that the set left behind.
    _deltaPhase = 0.0f;
    for (int i = 0; i < count; ++i) {
        SpawnSatellite(i);
    }
}

void CrusherGameService::SpawnSatellite(int index) {
    const Ref player = _playerService.Player();
    // Spawned under the player's parent, so it is a sibling of the player's snake and not a child
    // carried along by it.
    Snake::CrusherSnakeSatellite& satellite = _gameObjectsService.SpawnCrasherSatellite(*player->Host().Parent());
    const auto point = static_cast<std::size_t>(index);
    // Places set by hand on the player come first, and the formula serves the indices beyond them.
    // It gets the full index, not one counted from the end of the list: with three points,
    // satellite 3 takes the middle of row 2.
    const Vector3 offset = point < player->SatellitePoints.size()
                               ? player->SatellitePoints[point]->LocalPosition()
                               : GetSatelliteOffset(_resourcesService.GameConfig().CrusherMovementConfig, index);
    // Init has to run first, since it creates the controller that InitStartMove sets up. The phase
    // is passed by reference and comes back increased by this satellite's own delay.
    satellite.Init(*player, offset).InitStartMove(_deltaPhase);
    player->AddSatellite(satellite);
}

} // namespace Crusher
