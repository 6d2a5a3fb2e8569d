/*
 * Gives an enemy snake its own input handler, driven by the PathSteeringHandler that the snake
 * object must carry, and removes that object when the snake dies.
 */
#include "snake/enemy/SnakeEnemyController.h"

#include "snake/behaviours/ISnakeBehaviour.h"
#include "snake/enemy/EnemyInputHandler.h"
#include "snake/movement/PathSteeringHandler.h"

namespace Snake {

SnakeEnemyController::SnakeEnemyController(const Configs::MovementConfig& movementConfig,
                                           const Configs::SnakeConfig& snakeConfig, Engine::GameObject& snake)
    : SnakeControllerBase(movementConfig, snakeConfig, snake) {
    _inputHandler =
        std::make_unique<EnemyInputHandler>(*_movement, snake, snake.RequireComponent<PathSteeringHandler>());
}

void SnakeEnemyController::SetBehavior(ISnakeBehaviour& behaviour) {
    behaviour.Initialize();
    behaviour.Behave();
}

void SnakeEnemyController::SnakeDied() {
    // The base deals with the death first, while the object is still untouched.
    SnakeControllerBase::SnakeDied();
    Destroy(Snake());
}

} // namespace Snake
