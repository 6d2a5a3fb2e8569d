/*
 * Plays whole levels and checks what happens on the road and at the finish: gates, moving
 * obstacles, crossings, water, enemies, hats, columns and the chest. The fixture builds a level
 * from a piece of JSON, launches it and counts wins and deaths through the level's events. Tests
 * then hold the input, step until the snake has reached a place or an event has come, and look up
 * pieces by name.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "levels/finish/LevelFinishControllerBase.h"
#include "levels/finish/path/FinishPath.h"
#include "levels/finish/path/ScrewPathElement.h"
#include "levels/level/LevelController.h"
#include "snake/enemy/SnakeEnemy.h"
#include "snake/model/SnakeModel.h"
#include "snake/player/SnakePlayer.h"
#include "snake/player/SnakePlayerController.h"
#include "support/GameTest.h"
#include "ui/store/ShopController.h"

using namespace Engine;
using namespace LevelElements;

namespace {

class LevelPlayTest : public Testing::GameTest {
protected:
    // The level and config must be set before Launch, while the handlers can only be added after
    // it, when the level exists. The counters are not reset here, so a test that launches
    // repeatedly has to clear them itself.
    void LaunchLevel(const std::string& elements, int length, int snakeLevel = 1) {
        UseLevel(elements, length);
        PatchConfig(fmt::format(R"({{"snakeConfig": {{"defaultLevel": {}}}}})", snakeLevel));
        Launch();
        Level().OnPlayerWon.Add(&owner, [this] { ++wins; });
        Level().OnPlayerDied.Add(&owner, [this] { ++deaths; });
    }

    // Searched for on every call, because a new launch brings a new level; a reference kept from
    // before it must not be used.
    static LevelController& Level() { return *Scenes::Find<LevelController>(); }
    // Takes a path below the level, such as "Add/Look", as well as a plain name.
    static GameObject& Piece(std::string_view name) { return *Ref(Level().Host().Find(name)); }
    static GameObject& Player() { return Ref(Scenes::Find<Snake::SnakePlayer>())->Host(); }
    int SnakeLevel() const { return static_cast<int>(State()["snake"]["level"].AsNumber()); }

    // Gives up after 1200 steps. A stuck snake is reported as a failure, but the test carries on.
    void RunTo(float z) {
        EXPECT_TRUE(StepUntil([&] { return Player().Position().z >= z; }, 1200)) << "stuck before " << z;
    }

    int wins = 0;
    int deaths = 0;
};

TEST_F(LevelPlayTest, GatesShowTheirSumAndOnlyOneOfAPairFires) {
    // Add and Subtract stand side by side at z 5, and Add has its template's level replaced by 9.
    LaunchLevel(R"(
        { "name": "Add", "template": "Prefabs/Road/GateAdd", "position": [-1.5, 0, 5], "ScaleTrigger": { "level": 9 } },
        { "name": "Subtract", "template": "Prefabs/Road/GateSubtract", "position": [1.5, 0, 5] },
        { "name": "Divide", "template": "Prefabs/Road/GateDivide", "position": [0, 0, 10] },
        { "name": "Multiply", "template": "Prefabs/Road/GateMultiply", "position": [0, 0, 15] })",
                30);
    for (const auto& [gate, label] :
         {std::pair{"Add", "+9"}, {"Subtract", "-3"}, {"Divide", "÷2"}, {"Multiply", "×2"}}) {
        EXPECT_EQ(Piece(gate).GetComponentInChildren<Text>()->GetText(), label);
    }

    Hold();
    // Each place lies 3 behind a gate: 1 + 9 = 10, then 10 / 2 = 5, then 5 * 2 = 10. Had Subtract
    // fired as well, the first value would be 7.
    for (const auto& [z, level] : {std::pair{8.0f, 10}, {13.0f, 5}, {18.0f, 10}}) {
        RunTo(z);
        EXPECT_EQ(SnakeLevel(), level) << z;
    }
    // The gate that fired hides its look, while its partner keeps it.
    EXPECT_FALSE(Piece("Add/Look").IsActiveSelf());
    EXPECT_TRUE(Piece("Subtract/Look").IsActiveSelf());
}

TEST_F(LevelPlayTest, ObstaclesMoveOnTheMenuUnlessTheyWaitForTheSnake) {
    // The spinner's trigger lies on the snake's starting place.
    LaunchLevel(R"(
        { "template": "Prefabs/Road/Slider", "position": [0, 0, 30] },
        { "template": "Prefabs/Road/Pendulum", "position": [0, 0, 40] },
        { "template": "Prefabs/Road/Spinner", "position": [0, 0, 45] })",
                60);
    const Quaternion barAtRest = Piece("Bar").Rotation();
    // Going to one side, to the other and back again proves a swing and not a drift in one
    // direction.
    for (const float side : {1.0f, -1.0f, 1.0f}) {
        EXPECT_TRUE(StepUntil([&] { return Piece("Bumper").Position().x * side > 2.0f; }, 200));
    }
    for (const float side : {1.0f, -1.0f, 1.0f}) {
        EXPECT_TRUE(StepUntil([&] { return Piece("Arm").Up().x * side > 0.5f; }, 200));
    }
    // All this time the spinner must have stood still, as the run has not begun.
    EXPECT_LT(Angle(Piece("Bar").Rotation(), barAtRest), 0.1f);

    Hold();
    // Letting go at once keeps the input from driving the snake on while the bar turns.
    Run("up");
    StepSeconds(0.75f);
    EXPECT_NEAR(Angle(Piece("Bar").Rotation(), barAtRest), 90.0f, 8.0f);
}

TEST_F(LevelPlayTest, EveryCrossingOfTheKitCarriesTheSmallestAndTheFattestSnakeOver) {
    // The pieces follow one another along z and end in a hole at 100, right before the finish.
    Provide("Test/Crossings", R"({ "template": "Prefabs/Road/LevelBase", "children": [
        { "template": "Prefabs/Road/Straight" },
        { "template": "Prefabs/Road/Hill", "position": [0, 0, 10] },
        { "template": "Prefabs/Road/Jump", "position": [0, 0, 30] },
        { "template": "Prefabs/Road/Pipe", "position": [0, 0, 40] },
        { "template": "Prefabs/Road/FallingPipe", "position": [0, 0, 60] },
        { "template": "Prefabs/Road/Dash", "position": [0, 0, 80] },
        { "template": "Prefabs/Road/HoleMiddle", "position": [0, 0, 100] },
        { "template": "Prefabs/Finishes/Columns", "position": [0, 0, 110] } ] })");
    Patch("Configs/BaseLevels", R"({"levels": ["Test/Crossings"]})");
    // The two upgrade levels give the smallest and the fattest snake.
    for (const int lengthLevel : {0, 99}) {
        Preset("LengthLevel", lengthLevel);
        Launch();
        Hold();
        WaitForState("ResultState");
        // The band from 101.5 to 108.5 covers the hole alone, so a snake that fell at an earlier
        // piece fails here.
        EXPECT_NEAR(Player().Position().z, 105.0f, 3.5f) << "it should have drowned in the hole, and not before";
    }
}

TEST_F(LevelPlayTest, ADrownedSnakeComesToRestWhollyUnderTheWater) {
    LaunchLevel("", 30, 99);
    Hold();
    // Takes the road from under the snake, which leaves only the fall into the water.
    Level().Host().Find("Straight")->SetActive(false);
    ASSERT_TRUE(StepUntil([&] { return deaths > 0; }, 600));
    StepSeconds(4);
    const Vector3 rest = Player().Position();
    StepSeconds(1);
    // Exact equality after a further second shows that the body has stopped and is not just
    // sinking slowly.
    EXPECT_EQ(Player().Position(), rest);
    // The last node is checked too, because the head could be under water while the tail still
    // hangs above it.
    EXPECT_LT(Scenes::Find<Snake::SnakePlayer>()->SnakeController()->Model().Nodes().back().Position.y, -4.0f);
}

TEST_F(LevelPlayTest, ASnakeBittenAtTheFinishLineIsNotCarriedUpTheColumns) {
    LaunchLevel(R"({ "template": "Prefabs/Road/EnemySnake", "position": [0, 0.1, 20.5],
                     "SnakeEnemy": { "snakeLevel": 3, "lengthForFirstLevel": 1.5 } })",
                20, 30);
    Hold();
    RunTo(21);
    // The snake starts at 30 against an enemy of 3, so a higher level shows that it was the enemy
    // that got bitten.
    EXPECT_GT(SnakeLevel(), 30);
    StepSeconds(1);
    // The finish has begun by now, and no enemy may be left to travel along with it.
    EXPECT_EQ(Scenes::Find<Snake::SnakeEnemy>(), nullptr);
}

TEST_F(LevelPlayTest, TheHatOnTheRoadIsPickedUp) {
    Provide("Test/Cap", R"({ "class": "ShopHatItemConfig", "prefab": "Test/CapModel" })");
    Provide("Test/CapModel", R"({ "name": "Cap" })");
    // The shop offers just this one hat, so the pickup has no other to show.
    Patch("Configs/ShopConfig", R"({ "hats": ["Test/Cap"] })");
    LaunchLevel(R"({ "template": "Prefabs/Road/HatPickup", "position": [0, 0, 5] })", 20);
    // The model appears under the pickup only after a step.
    Step();
    ASSERT_EQ(Piece("HatPickup/Hat").ChildCount(), 1);

    Hold();
    RunTo(8);
    EXPECT_NE(UI::ShopController::PickedHatItem(), nullptr);
    // The model has to leave the road as it appears on the player, or there would be two of them.
    EXPECT_EQ(Piece("HatPickup/Hat").ChildCount(), 0);
    EXPECT_NE(Player().Find("Cap"), nullptr);
}

TEST_F(LevelPlayTest, TheLongerTheSnakeTheHigherItClimbs) {
    for (const auto& [snakeLevel, column] : {std::pair{1, 1}, {30, 3}, {65, 5}}) {
        // Each win saves a higher level index and raises the counter, so both are set back for the
        // next snake.
        Preset("CurrenLevelIndex", 0);
        wins = 0;
        LaunchLevel("", 10, snakeLevel);
        Hold();
        ASSERT_TRUE(StepUntil([&] { return wins > 0; }));

        EXPECT_EQ(Level().Multiplier(), column);
        for (int i = 1; i <= 5; ++i) {
            // The bursts go off on every column up to the one reached and on none above it.
            EXPECT_EQ(Piece(fmt::format("Column{}/Burst", i)).IsActiveSelf(), i <= column) << i;
        }
        // The closing effect is moved to the column reached, wherever it stood before.
        EXPECT_TRUE(Piece("CompleteFX").IsChildOf(Piece(fmt::format("Column{}", column))));
        // Even at the fifth column a snake of 65 leaves the chest shut.
        EXPECT_EQ(Piece("Chest").RequireComponent<Animator>().CurrentState(), "Closed");
        // Time for a second win to turn up, should there be one.
        StepSeconds(3);
        EXPECT_EQ(wins, 1);
    }
}

TEST_F(LevelPlayTest, AWellFedSnakeOpensTheChestAndWinsOnce) {
    LaunchLevel("", 10, 85);
    Hold();
    const auto& chest = Piece("Chest").RequireComponent<Animator>();
    ASSERT_TRUE(StepUntil([&] { return chest.CurrentState() == "Opening"; }));
    EXPECT_EQ(Level().Multiplier(), 5);
    // The chest opens before the win is reported, so the counter is still at zero here.
    EXPECT_EQ(wins, 0);

    Run("up");
    Run("play 1");
    EXPECT_EQ(wins, 1);
}

TEST_F(LevelPlayTest, WaterAndFinishInOneFrameEndTheRunOneWayOnly) {
    // Contacts come in the order of the colliders, so the water is tried before and after the finish line.
    for (const bool isWaterFirst : {true, false}) {
        wins = deaths = 0;
        LaunchLevel("", 10);
        int entries = 0;
        Level().FinishController().OnFinishLineEnter.Add(&owner, [&] { ++entries; });
        Hold();
        // Switching a collider off and on puts it behind the others, which decides the contact
        // that is handled second.
        GameObject& later = Piece(isWaterFirst ? "Line" : "DeathTrigger");
        later.SetActive(false);
        later.SetActive(true);

        // Raises the water to the snake and moves the line onto it, so that a single step meets
        // both.
        Piece("DeathTrigger").SetPosition(Vector3::Up * 7);
        Piece("Line").SetPosition(Player().Position());
        Step();
        EXPECT_EQ(deaths, isWaterFirst ? 1 : 0);
        EXPECT_EQ(entries, isWaterFirst ? 0 : 1);
        StepSeconds(10);
        // With the water first, no win may follow even after ten seconds; with the line first,
        // exactly one does.
        EXPECT_EQ(wins, entries);
    }
}

TEST_F(LevelPlayTest, ASecondChangeOfRadiusTakesOverFromTheFirst) {
    LaunchLevel("", 10);
    auto& path = Piece("Finish").RequireComponent<FinishPath>();
    const auto& coil = Piece("Coil").RequireComponent<ScrewPathElement>();
    std::string completed;

    // Halves the radius over one second, but the next call comes after half of that time.
    path.ChangeRadius(0.5f, 1, [&] { completed += "first"; });
    StepSeconds(0.5f);
    const float reached = coil.Radius();
    path.ChangeRadius(0.5f, 1, [&] { completed += "second"; });
    StepSeconds(1.5f);

    EXPECT_EQ(completed, "second");
    // The second change starts from the radius reached so far and halves that, not the original
    // one. The first must neither go on shrinking the coil nor call its callback.
    EXPECT_FLOAT_EQ(coil.Radius(), reached / 2);
    EXPECT_LT(path.GetProportionalLength(), 0.7f);
}

} // namespace
