/*
 * Adds spawning to the shared player handling, using the current level for the place and the game
 * objects service for the snake.
 */
#pragma once

#include "framework/gameplay/PlayerServiceBase.h"

namespace Snake {
class SnakePlayer;
}

namespace Infrastructure {

class GameObjectsService;
class LevelsMangerService;

class PlayerService final : public PlayerServiceBase<Snake::SnakePlayer> {
public:
    PlayerService(GameObjectsService& gameObjectsService, LevelsMangerService& levelsService)
        : _gameObjectsService(gameObjectsService), _levelsService(levelsService) {}

    /// Puts a new snake on the current level.
    void SpawnPlayer();

private:
    // Both services are held by reference and must outlive this one.
    GameObjectsService& _gameObjectsService;
    LevelsMangerService& _levelsService;
};

} // namespace Infrastructure
