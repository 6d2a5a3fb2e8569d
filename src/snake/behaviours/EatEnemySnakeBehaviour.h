#pragma once

#include "snake/behaviours/ISnakeBehaviour.h"

namespace Snake {

class SnakeControllerBase;
class SnakeEnemyController;

/// Bites an enemy, gives its level to the eater and starts swallowing it.
class EatEnemySnakeBehaviour final : public ISnakeBehaviour {
public:
    EatEnemySnakeBehaviour(SnakeEnemyController& enemyController, SnakeControllerBase& playerController,
                           int bittenPartIndex);

    void Behave() override;

private:
    SnakeEnemyController& _enemyController;
    SnakeControllerBase& _playerController;
    int _bittenPartIndex;
};

} // namespace Snake
