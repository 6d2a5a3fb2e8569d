#pragma once

#include "snake/behaviours/ISnakeBehaviour.h"

namespace Infrastructure {
class ICoroutineRunnerService;
}

namespace Snake {

class SnakeEnemyController;

/// Shortens an eaten enemy from its tail, frame by frame, and destroys it when little more than its head is left.
class SuctionSnakeBehaviour final : public ISnakeBehaviour {
public:
    SuctionSnakeBehaviour(Infrastructure::ICoroutineRunnerService& coroutineRunnerService,
                          SnakeEnemyController& enemyController)
        : _coroutineRunnerService(coroutineRunnerService), _enemyController(enemyController) {}

    void Behave() override;

private:
    Infrastructure::ICoroutineRunnerService& _coroutineRunnerService;
    SnakeEnemyController& _enemyController;
};

} // namespace Snake
