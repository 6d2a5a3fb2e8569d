#pragma once

#include "snake/controller/SnakeControllerBase.h"

namespace Snake {

class ISnakeBehaviour;

/// Follows its path while its input is on, and takes no notice of gates, food or damagers.
class SnakeEnemyController final : public SnakeControllerBase {
public:
    SnakeEnemyController(const Configs::MovementConfig& movementConfig, const Configs::SnakeConfig& snakeConfig,
                         Engine::GameObject& snake);

    void SetBehavior(ISnakeBehaviour& behaviour);

private:
    void SnakeDied() override;
};

} // namespace Snake
