#include "snake/behaviours/SuctionSnakeBehaviour.h"

#include "engine/core/Time.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "snake/config/SnakeConfig.h"
#include "snake/enemy/SnakeEnemyController.h"
#include "snake/model/SnakeModel.h"

namespace Snake {

using namespace Engine;

namespace {

constexpr int LastNodesCount = 6;

/// Collapses up to `due` nodes before the tail onto their neighbours, and cuts off as many as lie collapsed there.
void DrawIn(SnakeModel& model, int due) {
    SnakeNodes& nodes = model.Nodes();
    const int tail = static_cast<int>(nodes.size()) - 1;
    const int count = tail % due == 0 ? due : tail % due;
    for (int i = tail - count; i < tail; ++i) {
        nodes[i].DistanceScale = 0.0f;
    }
    int firstCollapsed = tail;
    while (firstCollapsed > 0 && nodes[firstCollapsed - 1].DistanceScale <= 0.0f) {
        --firstCollapsed;
    }
    model.StartSlicing(firstCollapsed + 1);
}

/// Ends with `enemy`, as a routine does with its first argument.
Routine Coroutine_Suction(SnakeEnemyController& enemy) {
    SnakeModel& model = enemy.Model();
    const float nodesPerSecond =
        enemy.SnakeConfig().GetSuctionSpeed(model.Length()) / enemy.SnakeConfig().NodesDistance;
    float due = 0.0f;
    while (std::ssize(model.Nodes()) > LastNodesCount && !enemy.Snake().IsDestroyed()) {
        due += nodesPerSecond * Time::DeltaTime();
        if (due >= 1.0f) {
            DrawIn(model, Math::FloorToInt(due));
            due -= std::floor(due);
        }
        co_await NextFrame();
    }
    Destroy(enemy.Snake());
}

} // namespace

void SuctionSnakeBehaviour::Behave() {
    _coroutineRunnerService.StartCoroutine(Coroutine_Suction(_enemyController));
}

} // namespace Snake
