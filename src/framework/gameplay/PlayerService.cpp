/*
 * Spawns the snake at the current level's player root and has the base class adopt it, so a level
 * must already be loaded.
 */
#include "framework/gameplay/PlayerService.h"

#include "framework/loading/GameObjectsService.h"
#include "framework/loading/LevelsMangerService.h"
#include "levels/level/LevelController.h"
#include "snake/player/SnakePlayer.h"

namespace Infrastructure {

void PlayerService::SpawnPlayer() {
    Adopt(_gameObjectsService.SpawnPlayer(_levelsService.CurrentLevelController()->PlayerRoot()));
}

} // namespace Infrastructure
