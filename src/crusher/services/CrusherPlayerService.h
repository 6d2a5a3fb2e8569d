/*
 * Declares the service that creates the player's snake for the arena, with what it spawns from and
 * where it spawns supplied by two other services.
 */
#pragma once

#include "framework/gameplay/PlayerServiceBase.h"

namespace Crusher {
class CrusherLevelsMangerService;
}

namespace Snake {
class CrusherSnakePlayer;
}

namespace Infrastructure {

class GameObjectsService;

/// Spawns the player's snake, once for each visit of the arena.
class CrusherPlayerService final : public PlayerServiceBase<Snake::CrusherSnakePlayer> {
public:
    CrusherPlayerService(GameObjectsService& gameObjectsService, Crusher::CrusherLevelsMangerService& levelsService)
        : _gameObjectsService(gameObjectsService), _levelsService(levelsService) {}

    void SpawnPlayer();

private:
    // Both services are held by reference and not owned, so they have to outlive this one.
    GameObjectsService& _gameObjectsService;
    Crusher::CrusherLevelsMangerService& _levelsService;
};

} // namespace Infrastructure
