/*
 * Launches a level with known snake lengths and gives tests short ways to place things, run and
 * read the result. LaunchAt fills the references that the other helpers read, so it comes first; a
 * test that calls Launch itself has to look them up again.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "snake/enemy/SnakeEnemy.h"
#include "snake/level/SnakeLevel.h"
#include "snake/model/SnakeModel.h"
#include "snake/player/SnakePlayer.h"
#include "snake/player/SnakePlayerController.h"
#include "support/GameTest.h"

namespace Testing {

/// The player's snake on a straight road. Every snake has 10 nodes and 5 more with each level, a quarter apart.
class SnakeGameTest : public GameTest {
protected:
    // Config, upgrade and level must be in place before Launch. Level 5 gives 2.5 + 5 * 1.25 =
    // 8.75 units, or 35 nodes, and the cap of 25 units stops growth at 100 nodes, reached at level
    // 18.
    void LaunchAt(int level, const std::string& elements = "", int roadLength = 60) {
        PatchConfig(R"({
            "snakeConfig": {"nodeDistance": 0.25, "lengthForFirstLevel": 2.5, "lengthForOneLevel": 1.25,
                            "maxLength": 25, "partialBitePercent": 0.6, "invincibilityAfterSlice": 1},
            "globalEnemiesConfig": {"lengthForTheOneLevel": 1.25, "maxLength": 25}})");
        Preset("LengthLevel", level - 1);
        UseLevel(elements, roadLength);
        Launch();
        player = Engine::Scenes::Find<Snake::SnakePlayer>();
        controller = player->SnakeController();
    }

    // The extra fields land right behind a number inside the SnakeEnemy object, so they must begin
    // with a comma.
    static std::string Enemy(int level, float z, const std::string& moreFields = "") {
        return fmt::format(R"({{"template": "Prefabs/Road/EnemySnake", "position": [0, 0.1, {}],
                               "SnakeEnemy": {{"snakeLevel": {}, "lengthForFirstLevel": 2.5{}}}}})",
                           z, level, moreFields);
    }

    /// Places a template on the running level.
    Engine::GameObject& Place(const std::string& path, Engine::Vector3 position) {
        return Engine::Instantiate(Engine::Assets::Load<Engine::Prefab>(path), position, {}, player->Host().Parent());
    }

    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void RunTo(float z) {
        Hold();
        ASSERT_TRUE(StepUntil([&] { return Position().z >= z; }, 900));
    }

    int Level() const { return controller->Level().CurrentSnakeLevel(); }
    int NodeCount() const { return static_cast<int>(controller->Model().Nodes().size()); }
    Engine::Vector3 Position() const { return player->Host().Position(); }

    Engine::Ref<Snake::SnakePlayer> player;
    Engine::Ref<Snake::SnakePlayerController> controller;
};

} // namespace Testing
