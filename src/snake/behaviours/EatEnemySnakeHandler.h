/*
 * Stands between the reports of a touched enemy and the bite itself, remembering which enemies
 * were taken.
 */
#pragma once

#include "engine/core/Event.h"

namespace Infrastructure {
class VfxService;
}

namespace Snake {

class SnakeControllerBase;
class SnakeEnemy;
class SnakeHead;

/// Eats each edible enemy once, however often the sensor reports it.
class EatEnemySnakeHandler final {
public:
    EatEnemySnakeHandler(SnakeControllerBase& player, SnakeHead& head, Infrastructure::VfxService& vfxService)
        : _player(player), _head(head), _vfxService(vfxService) {}

    // Calls onEatSnake only when the enemy is accepted, after the bite has been set up.
    void SetSnakeBehaviour(SnakeEnemy& snakeEnemy, int bittenPartIndex, const Engine::Action& onEatSnake);

private:
    SnakeControllerBase& _player;
    SnakeHead& _head;
    Infrastructure::VfxService& _vfxService;
    // Instance ids, not references; entries stay for the handler's lifetime.
    std::vector<int> _swallowedSnakes;
};

} // namespace Snake
