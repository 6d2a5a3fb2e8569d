/*
 * Hands a snake over to the finish path and checks how far its length carries it. The callbacks
 * given to SetFinishState append to one list of reports, so a single comparison covers both which
 * events came and in what order. A test launches first, may then change the length or level, and
 * enters the finish last.
 */
#include "levels/finish/FinishCamerasController.h"
#include "levels/finish/path/FinishPath.h"
#include "snake/SnakeGameTest.h"

namespace {

using namespace Engine;
using namespace Snake;
using Testing::Near;

/// The shipped columns, with the test in the place of their controller.
class SnakeFinishTest : public Testing::SnakeGameTest {
protected:
    void EnterFinish() {
        path = Scenes::Find<LevelElements::FinishPath>();
        // Past the finish line, which would hand the snake over itself.
        player->Host().SetPosition(path->StartPoint() + Vector3::Back);
        // The model is told of the jump too, so that its head does not stay where the snake was
        // launched.
        controller->Model().ApplyMovement(Position());
        player->SetFinishState(
            *path, *Scenes::Find<LevelElements::FinishCamerasController>(),
            [this](bool hasChest) { reports.push_back(hasChest ? "chest" : "short"); },
            [this](int multiplier) { reports.push_back(std::to_string(multiplier)); },
            [this] { reports.push_back("platform"); });
    }

    // Measures between two neighbouring marks of the path: for column 2 these are the start
    // distances 3 and 4.
    float RunLength(int column) const {
        return path->GetStartDistance(2 * column) - path->GetStartDistance(2 * column - 1);
    }

    Ref<LevelElements::FinishPath> path;
    std::vector<std::string> reports;
};

TEST_F(SnakeFinishTest, AShortSnakeTurnsBackAtTheFirstGapThatItCannotBridge) {
    PatchConfig(R"({"finishConfig": {"tailLengthOnCylinder": 2, "distanceOffsetToCylinder": 0.5}})");
    LaunchAt(1, "", 10);
    path = Scenes::Find<LevelElements::FinishPath>();
    // Growth that is still pending counts.
    const int nodes = Math::CeilToInt((RunLength(2) + 2.0f) / 0.25f);
    // Were the run 4.1 long, ceil(6.1 / 0.25) = 25 nodes would be needed, 10 more than the 15 of
    // level 1. No step follows before the finish, so they have not grown yet.
    controller->Model().AddNodes(true, nodes - NodeCount(), false);
    EnterFinish();
    EXPECT_FALSE(player->SnakeController());
    EXPECT_FALSE(player->Host().Find("SnakePart_0"));

    // The tail keeps 2 units on the column, so the head gets only the rest of the length past mark
    // 5 before it turns.
    const Vector3 turn = path->GetPointAtDistance(path->GetStartDistance(5) + static_cast<float>(nodes) * 0.25f - 2.0f);
    EXPECT_TRUE(StepUntil([&] { return Distance(Position(), turn) < 0.1f; }, 900));
    StepSeconds(4.0f);
    EXPECT_EQ(reports, (std::vector<std::string>{"1", "2", "3", "short"}));
    EXPECT_TRUE(Near(Position(), path->GetPointAtDistance(path->GetStartDistance(5)), 0.3f));
}

TEST_F(SnakeFinishTest, TheLongestSnakeReachesTheChest) {
    LaunchAt(30, "", 10);
    EnterFinish();
    StepSeconds(20.0f);
    EXPECT_EQ(reports, (std::vector<std::string>{"1", "2", "3", "4", "5", "platform", "chest"}));
    EXPECT_TRUE(Near(Position(), path->EndPoint(), 0.01f));
    // Node 40 trails the head by 40 * 0.25 = 10 units, measured along the path.
    EXPECT_TRUE(Near(controller->Model().Nodes()[40].Position, path->GetPointAtDistance(path->Length() - 10.0f), 0.3f));
}

TEST_F(SnakeFinishTest, ASnakeThatHasJustDiedStaysOut) {
    LaunchAt(1, "", 10);
    // Level 0 is death, and the player must then keep its controller instead of entering the
    // finish.
    controller->Level().ChangeSnakeLevel(0);
    EnterFinish();
    EXPECT_TRUE(player->SnakeController());
}

} // namespace
