/*
 * Runs the player's snake into enemy snakes on a launched level and checks what each meeting does
 * to both. Most tests let the run bring them together, while one raises the enemy trigger by hand
 * to choose the bitten node. The levels decide the outcome: an enemy at the player's level is
 * eaten, a higher one pushes the player back.
 */
#include "framework/gameplay/EnemiesService.h"
#include "framework/hub/ServicesHubBase.h"
#include "snake/SnakeGameTest.h"
#include "snake/triggers/SnakeTriggers.h"

namespace {

using namespace Engine;
using namespace Snake;

class SnakeEnemyTest : public Testing::SnakeGameTest {
protected:
    static Ref<SnakeEnemy> FirstEnemy() { return Scenes::Find<SnakeEnemy>(); }
};

TEST_F(SnakeEnemyTest, AnEqualEnemyIsSwallowedWholeAndOnce) {
    LaunchAt(5, Enemy(5, 15));
    std::vector<FoodType> meals;
    controller->OnFoodEaten.Add(&owner, [&](FoodType food) { meals.push_back(food); });
    RunTo(45.0f);
    EXPECT_EQ(meals, std::vector{FoodType::Snake});
    EXPECT_EQ(Level(), 10);
    // The level is the player's 5 plus the enemy's 5, and level 10 means 10 + 10 * 5 = 60 nodes.
    EXPECT_EQ(NodeCount(), 60);
    EXPECT_FALSE(FirstEnemy());
    EXPECT_FALSE(player->Host().Parent()->Find("SlicedPart"));
}

TEST_F(SnakeEnemyTest, ABiteNearTheHeadIsWorthOnlyThatPartButAtLeastOneLevel) {
    LaunchAt(9, Enemy(8, 19) + "," + Enemy(1, 10));
    Hold();
    const std::vector<SnakeEnemy*> enemies = Scenes::FindAll<SnakeEnemy>();
    // Raised by hand so that the bite lands on exactly node 27 of the enemy's 50. That gives 2 of
    // its 8 levels, and a bite at index 0 below still gives 1.
    controller->Triggers().OnSnakeEnemy.Raise(*enemies[0], 27);
    EXPECT_EQ(Level(), 11);
    controller->Triggers().OnSnakeEnemy.Raise(*enemies[1], 0);
    EXPECT_EQ(Level(), 12);
    StepSeconds(2.0f);
    EXPECT_FALSE(FirstEnemy());
}

TEST_F(SnakeEnemyTest, ABiggerEnemyPushesUntilThePlayerHasCaughtUp) {
    LaunchAt(5, Enemy(6, 15));
    const Ref<SnakeEnemy> enemy = FirstEnemy();
    const GameObject& horns = *enemy->Host().Find("Menace");
    EXPECT_TRUE(horns.IsActiveSelf());
    bool wasPushed = false;
    controller->Triggers().OnDetectObstacle.Add(&owner, [&](Vector3, Vector3) { wasPushed = true; });
    Hold();
    EXPECT_TRUE(StepUntil([&] { return wasPushed; }, 120));
    EXPECT_EQ(Level(), 5);

    // Level 6 against 6 no longer counts as too big, and the enemy has to notice without another
    // step.
    controller->Level().ChangeSnakeLevel(false, 1, false);
    EXPECT_FALSE(enemy->IsTooBig());
    EXPECT_FALSE(horns.IsActiveSelf());
}

TEST_F(SnakeEnemyTest, OnlyASyncedEnemyKeepsUpWithUpgradesAndItStaysTooBig) {
    LaunchAt(3, Enemy(2, 20, R"(, "shouldSyncLevelWithPlayerUpgrades": true)") + "," + Enemy(4, 40));
    controller->Level().ChangeSnakeLevel(false, 1, false);
    Infrastructure::Resolve<Infrastructure::EnemiesService>().UpgradeEnemiesLength(1);
    const std::vector<SnakeEnemy*> enemies = Scenes::FindAll<SnakeEnemy>();
    // Written at level 2, the synced enemy ends one above the player's new 4, while the other
    // keeps the 4 it was given.
    EXPECT_EQ(enemies[0]->Controller().Level().CurrentSnakeLevel(), 5);
    EXPECT_TRUE(enemies[0]->IsTooBig());
    EXPECT_EQ(enemies[1]->Controller().Level().CurrentSnakeLevel(), 4);
    EXPECT_FALSE(enemies[1]->IsTooBig());
}

TEST_F(SnakeEnemyTest, AnEnemyWaitsForTheRunThenFollowsItsPathToTheEnd) {
    PatchConfig(R"({"globalEnemiesConfig": {"startEnemyDistance": 40}})");
    // At 12 the enemy is already within the start distance of 40, so only the missing run can hold
    // it back.
    LaunchAt(1, R"({"template": "Prefabs/Road/FleeingSnake", "position": [0, 0, 12]})");
    const GameObject& enemy = FirstEnemy()->Host();
    StepSeconds(0.5f);
    EXPECT_EQ(enemy.Position().z, 12.0f);
    Hold();
    Run("up");
    EXPECT_TRUE(StepUntil([&] { return enemy.Position().x > 0.4f; }, 200));
    StepSeconds(8.0f);
    EXPECT_NEAR(enemy.Position().z, 28.0f, 0.5f);
}

TEST_F(SnakeEnemyTest, ALevelCanBeLeftInTheMiddleOfAMeal) {
    LaunchAt(9, Enemy(9, 18));
    Hold();
    ASSERT_TRUE(StepUntil([&] { return Level() > 9; }, 120));
    // The player goes first and the enemy three steps later, so the enemy has to live through
    // frames in which its eater is gone.
    Destroy(player->Host());
    Step(3);
    Destroy(FirstEnemy()->Host());
    Step(3);
    EXPECT_FALSE(FirstEnemy());
}

} // namespace
