/*
 * Spawns the player's snake at the PlayerRoot of the base level and hands it to the base class
 * through Adopt.
 */
#include "crusher/services/CrusherPlayerService.h"

#include "crusher/level/CrusherLevelController.h"
#include "crusher/services/CrusherLevelsMangerService.h"
#include "crusher/snake/CrusherSnakePlayer.h"
#include "framework/loading/GameObjectsService.h"

namespace Infrastructure {

// Needs the base level, since the controller is used without a null check.
void CrusherPlayerService::SpawnPlayer() {
    Adopt(_gameObjectsService.SpawnCrasherPlayer(_levelsService.CurrentLevelController()->PlayerRoot()));
}

} // namespace Infrastructure
