/*
 * Lets an enemy be eaten if it is small enough and not yet listed, then starts the bite, the
 * visual effect at the head and the caller's callback, in that order.
 */
#include "snake/behaviours/EatEnemySnakeHandler.h"

#include "framework/feedback/VfxService.h"
#include "framework/helpers/Constants.h"
#include "snake/behaviours/EatEnemySnakeBehaviour.h"
#include "snake/enemy/SnakeEnemy.h"
#include "snake/head/SnakeHead.h"

namespace Snake {

void EatEnemySnakeHandler::SetSnakeBehaviour(SnakeEnemy& snakeEnemy, int bittenPartIndex,
                                             const Engine::Action& onEatSnake) {
    const int id = snakeEnemy.Host().InstanceId();
    // An enemy refused for its size is not listed, so it can still be eaten later.
    if (snakeEnemy.IsTooBig() || std::ranges::count(_swallowedSnakes, id) > 0) {
        return;
    }
    _swallowedSnakes.push_back(id);
    EatEnemySnakeBehaviour(snakeEnemy.Controller(), _player, bittenPartIndex).Behave();
    _vfxService.SpawnEffectToPosition(Constants::Effects::EAT_GREEN_SNAKE, _head.ForwardEffectRoot().Position()).Play();
    _player.PlaySelectionEffect(true);
    onEatSnake();
}

} // namespace Snake
