/*
 * Plays the player's snake through gates, food, saws, barriers and road elements on launched
 * levels. Level changes show at once, while the body may take seconds to follow, so tests compare
 * the level first and count the nodes later. Most levels use the fixture's round lengths; those
 * that call Launch directly keep the shipped settings and look up the player themselves.
 */
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "snake/SnakeGameTest.h"
#include "snake/config/SnakeConfig.h"
#include "snake/head/SnakeHead.h"
#include "snake/level/ScaleTrigger.h"
#include "snake/triggers/SnakeTriggers.h"
#include "snake/view/SnakeView.h"

namespace {

using namespace Engine;
using namespace Snake;
using Testing::Near;

class SnakePlayerTest : public Testing::SnakeGameTest {
protected:
    // Filled from JSON through Transfer, the way a level's fields are read, so a gate needs no
    // prefab. Init must follow, since the change depends on the current level.
    static ScaleTrigger& Gate(TriggerType type, int number) {
        auto& gate = GameObject::Create("Gate").AddComponent<ScaleTrigger>();
        const Json fields = Json::Object().Set("type", EnumName(type)).Set("level", number).Set("isGateTrigger", true);
        Transfer(Slot::Reading(fields, "Gate"), gate);
        return gate;
    }
};

TEST_F(SnakePlayerTest, GatesDoTheirArithmeticButSpareTheLastLevel) {
    constexpr int Most = std::numeric_limits<int>::max();
    using enum TriggerType;
    // The delta is what the gate adds to the level. 5 / 2 rounds down to 2, hence -3, and 2 / 3
    // would be 0 but stops at level 1. A snake already at level 1 loses it even when divided by 1.
    // Multiplying by 0 is not softened, so 4 falls to 0, and a product beyond int is held at its
    // largest value.
    const struct {
        int level;
        TriggerType type;
        int number;
        int delta;
    } cases[] = {{5, Multiply, 3, 10}, {5, Divide, 2, -3},       {2, Divide, 3, -1},   {5, Divide, 0, -4},
                 {3, Subtract, 5, -2}, {1, Divide, 1, -1},       {1, Subtract, 9, -1}, {4, Add, 0, 0},
                 {4, Multiply, 0, -4}, {Most, Multiply, 3, Most}};
    LaunchAt(1);
    for (const auto& [level, type, number, delta] : cases) {
        controller->Level().ChangeSnakeLevel(level);
        ScaleTrigger& gate = Gate(type, number);
        gate.Init(controller->Level());
        EXPECT_EQ(gate.LevelToAdd(), delta) << level << " " << EnumName(type) << " " << number;
    }
    // The last case left the level at its largest value, and adding as much again must not
    // overflow.
    controller->Level().ChangeSnakeLevel(true, Most, false);
    EXPECT_EQ(Level(), Most);
    EXPECT_THROW(Gate(None, 1).Init(controller->Level()), std::out_of_range);
}

TEST_F(SnakePlayerTest, ADelayedTriggerAppliesItsLevelsOneByOneAndOnlyOnce) {
    LaunchAt(2);
    ScaleTrigger& gate = Gate(TriggerType::Add, 3);
    gate.Init(controller->Level());
    gate.Execute(true, false);
    // The second call comes while the first is still paying out and must add nothing. One level
    // arrives at once and the others over time, from 2 through 3 to 5.
    gate.Execute(false, false);
    EXPECT_EQ(Level(), 3);
    StepSeconds(0.5f);
    EXPECT_EQ(Level(), 5);
}

TEST_F(SnakePlayerTest, LengthFollowsTheLevelBetweenTheFirstLevelAndTheCap) {
    LaunchAt(30);
    // Level 30 would have 10 + 30 * 5 = 160 nodes, and level 29 would have 155, so both sit at the
    // cap of 100. Level 1 has 15.
    EXPECT_EQ(NodeCount(), 100);
    controller->Level().ChangeSnakeLevel(false, -1, false);
    EXPECT_EQ(NodeCount(), 100);
    controller->Level().ChangeSnakeLevel(true, -28, false);
    StepSeconds(4.0f);
    EXPECT_EQ(NodeCount(), 15);

    const GameObject& snake = player->Host();
    EXPECT_FALSE(snake.Find("SnakePart_15"));
    // The last part, 14, has no collider, while part 12 has one centred on its own node.
    EXPECT_FALSE(snake.Find("SnakePart_14")->GetComponent<Collider>());
    EXPECT_TRUE(Near(snake.Find("SnakePart_12")->RequireComponent<Collider>().WorldShape().center,
                     controller->Model().Nodes()[12].Position));
}

TEST_F(SnakePlayerTest, FoodAndGatesRaiseTheLevelAtOnceAndTheBodyGrowsAfter) {
    LaunchAt(1, R"({"template": "Prefabs/Road/Food", "position": [0, 0, 5]},
                   {"template": "Prefabs/Road/GateMultiply", "position": [0, 0, 20], "ScaleTrigger": {"level": 3}})");
    Hold();
    ASSERT_TRUE(StepUntil([&] { return Level() == 2; }, 120));
    EXPECT_LT(NodeCount(), 20);
    // Food makes 1 into 2 and the gate triples that to 6. The nodes are still fewer than 25 here,
    // and the 40 of level 6 come only with time.
    ASSERT_TRUE(StepUntil([&] { return Level() == 6; }, 200));
    EXPECT_LT(NodeCount(), 25);
    StepSeconds(2.0f);
    EXPECT_EQ(NodeCount(), 40);
}

TEST_F(SnakePlayerTest, ASliceSetsTheLevelByWhatIsLeftAndKillsOnlyAtTheFirst) {
    LaunchAt(6);
    Step();
    controller->Slice(27);
    EXPECT_EQ(Level(), 2);
    // All 27 nodes in front of the cut stay, although a snake launched at level 2 has 20.
    EXPECT_EQ(NodeCount(), 27);
    const auto& piece = player->Host().Parent()->Find("SlicedPart")->RequireComponent<MeshRenderer>();
    // The cut takes 40 - 27 = 13 nodes, and the piece starts at node 27, which is 6.75 behind the
    // head.
    EXPECT_EQ(std::ssize(piece.GetMesh()->Vertices()), 13 * (controller->SnakeConfig().VerticesInNode + 1));
    EXPECT_NEAR(piece.WorldBounds().max.z, -27 * 0.25f, 0.1f);

    // A cut at the head leaves ten nodes and level 1 instead of killing; only the next cut, made
    // at level 1, does that.
    controller->Slice(0);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(NodeCount(), 10);

    int deaths = 0;
    player->OnPlayerDied.Add(&owner, [&] { ++deaths; });
    // Fetched before the fatal cut because the player reference is empty afterwards, while the
    // plate is still there to be checked.
    const GameObject& plate = *player->Host().Find("LevelPlate");
    controller->Slice(8);
    StepSeconds(0.5f);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(player);
    EXPECT_TRUE(Near(plate.LocalScale(), {}));
}

TEST_F(SnakePlayerTest, ASawOnTheBodyCutsThereAndThenNotForAWhile) {
    LaunchAt(10);
    const auto sawAt = [&](float z) {
        Place("Prefabs/Road/Saw", {0, 0, z});
        Step(2);
        return NodeCount();
    };
    // The cut falls on the first node that is not ahead of the saw: 11.95 / 0.25 = 47.8, so node
    // 48. The second saw would leave 36, but it comes within the second of invincibility; the
    // third, after 1.1 seconds, leaves 24.
    EXPECT_EQ(sawAt(-11.95f), 48);
    EXPECT_EQ(Level(), 6);
    EXPECT_EQ(sawAt(-8.95f), 48);
    StepSeconds(1.1f);
    EXPECT_EQ(sawAt(-5.95f), 24);
}

TEST_F(SnakePlayerTest, ABarrierThrowsItBackAndItRunsOnFacingForward) {
    LaunchAt(3, R"({"template": "Prefabs/Road/Barrier", "position": [0.3, 0, 10]})");
    RunTo(8.0f);
    ASSERT_TRUE(StepUntil([&] { return Position().z < 8.0f; }, 60));
    // The pointer is let go, so what follows is not steering by the test.
    Run("up");
    StepSeconds(1.5f);
    EXPECT_NEAR(Position().x, 0.0f, 0.3f);
    EXPECT_LT(Position().z, 9.0f);
    EXPECT_GT(controller->View().HeadTransform().Forward().z, 0.9f);
}

TEST_F(SnakePlayerTest, ItCanBeSteeredOutFromBetweenABumperAndTheRoadsEdge) {
    UseLevel(R"({"template": "Prefabs/Road/Bumper", "position": [-1.9, 0, 20]},
                {"template": "Prefabs/Road/Bumper", "position": [0, 0, 20]})",
             80);
    // A short and a long snake are both tried, each in a fresh launch, so the player has to be
    // found again.
    for (const int length : {14, 100}) {
        Preset("LengthLevel", length);
        Launch();
        player = Scenes::Find<SnakePlayer>();
        Run("down 540 800");
        Step(3);
        Run("move 100 800");
        // Holding the pointer far left for 250 steps brings the snake up against the bumper. The
        // sweep then moves it right by 5 a step, and passing z = 22 shows that it got round the
        // bumpers at 20.
        Step(250);
        for (int x = 100; x < 1070; x += 5) {
            Run(fmt::format("move {} 800", x));
            Step();
        }
        EXPECT_GT(Position().z, 22.0f) << "length " << length;
    }
}

TEST_F(SnakePlayerTest, TheShippedSensorsAreNotBlindedByTheLargestSnakesOwnBody) {
    Preset("LengthLevel", 120);
    UseLevel(Enemy(2, 14) + R"(, {"template": "Prefabs/Road/Barrier", "position": [0, 0, 30]})", 60);
    Launch();
    player = Scenes::Find<SnakePlayer>();
    controller = player->SnakeController();
    const int level = Level();
    int hits = 0;
    controller->Triggers().OnDetectObstacle.Add(&owner, [&](Vector3, Vector3) { ++hits; });
    RunTo(25.0f);
    EXPECT_GT(Level(), level);
    // No obstacle may be reported before the barrier at 30, though a meal has made the body
    // longer. The hits expected afterwards prove that the sensors do work.
    EXPECT_EQ(hits, 0);
    StepSeconds(1.5f);
    EXPECT_GT(hits, 0);
    EXPECT_LT(Position().z, 30.0f);
}

TEST_F(SnakePlayerTest, RoadElementsCarryItOverTheWater) {
    for (const std::string element : {"Pipe", "FallingPipe", "Dash", "Jump"}) {
        SCOPED_TRACE(element);
        Provide("Test/Crossing", fmt::format(R"({{"template": "Prefabs/Road/LevelBase", "children": [
            {{"template": "Prefabs/Road/Straight"}}, {{"template": "Prefabs/Road/{}", "position": [0, 0, 10]}},
            {{"template": "Prefabs/Road/Straight", "position": [0, 0, {}], "repeat": {{"count": 3, "step": [0, 0, 10]}}}},
            {{"template": "Prefabs/Finishes/Columns", "position": [0, 0, 60]}}]}})",
                                             element, element == "Jump" ? 20 : 30));
        Patch("Configs/BaseLevels", R"({"levels": ["Test/Crossing"]})");
        Launch();
        player = Scenes::Find<SnakePlayer>();
        // By 38 the snake is past the gap in all four layouts, and its height shows that it is
        // back on the road.
        RunTo(38.0f);
        EXPECT_NEAR(Position().y, 0.1f, 0.02f);
    }
}

} // namespace
