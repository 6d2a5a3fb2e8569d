/*
 * Exercises the snake's steering, its limited capacity and the satellites that trail it. The
 * formation is tested as a plain function; the rest runs in a launched arena with scripted
 * touches, often after placing the snake on open ground. Screen positions matter only relative to
 * where the touch went down, so a test first sends "down" and then "move".
 */
#include "crusher/ArenaTest.h"

#include "crusher/configs/CrusherMovementConfig.h"
#include "crusher/configs/CrusherUpgradesConfig.h"
#include "crusher/enemies/StickmanEnemy.h"
#include "crusher/services/CrusherGameService.h"
#include "crusher/snake/CrusherSnakeSatellite.h"
#include "crusher/snake/CrusherSteering.h"
#include "framework/configs/GameConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/input/IInputService.h"
#include "framework/loading/ResourcesService.h"

namespace Testing {

using namespace Crusher;
using namespace Engine;
using namespace Infrastructure;

namespace {

constexpr Vector3 OpenGround{0, 0, 18};

}

using CrusherSnakeTest = ArenaTest;

TEST(SatelliteFormationTest, RowsAreCentredAndNeverRunOut) {
    const Configs::CrusherMovementConfig config{.XSatelliteOffset = 1, .ZSatelliteOffset = 1};
    // Row r holds r + 1 satellites centred on x = 0, one offset apart, at z = -r. Row 1 takes
    // indices 0 and 1, row 2 takes 2 to 4. Row 10 starts at index 54, so 64 is its eleventh and
    // last at x = 5, and 65 opens row 11 at x = -5.5.
    const std::pair<int, Vector3> cases[] = {{0, {-0.5f, 0, -1}},  {1, {0.5f, 0, -1}},  {2, {-1, 0, -2}},
                                             {4, {1, 0, -2}},      {5, {-1.5f, 0, -3}}, {64, {5, 0, -10}},
                                             {65, {-5.5f, 0, -11}}};
    for (const auto& [index, offset] : cases) {
        EXPECT_TRUE(Near(CrusherGameService::GetSatelliteOffset(config, index), offset)) << index;
    }
}

TEST_F(CrusherSnakeTest, FollowsTheJoystickAndStaysOnTheGround) {
    UseArena("");
    LaunchRun();
    GoTo(OpenGround);
    // A touch without any displacement must not move the snake.
    Run("down 540 800");
    StepSeconds(0.5f);
    EXPECT_TRUE(Near(Player().Host().Position(), OpenGround));

    // 600 lies below the touch point's 800, which steers back; 900 against 540 at the same height
    // then steers right.
    Run("move 540 600");
    StepSeconds(0.6f);
    EXPECT_TRUE(Near(Player().SnakeController().LastDirection(), Vector3::Back));
    Run("move 900 800");
    // Gives the snake time to finish turning, so that the distance measured next is covered in a
    // straight line at full speed.
    StepSeconds(0.3f);
    const Vector3 start = Player().Host().Position();
    StepSeconds(0.5f);
    const float speed = Snake::CrusherSpeed(Resolve<ResourcesService>().GameConfig().CrusherMovementConfig);
    EXPECT_TRUE(Near(Player().Host().Position(), start + Vector3::Right * speed * 0.5f, 0.1f));

    // Long enough to reach the edge, where the closest valid point must be the snake's own
    // position within 0.05.
    StepSeconds(15);
    const Vector3 edge = Player().Host().Position();
    EXPECT_TRUE(Near(Snake::CrusherSnakeSatelliteController::GetClosestValidPoint(edge).value(), edge, 0.05f));
    // A snake put far off the ground stays there, even with the touch still held to the right; it
    // is not pulled back to the nearest valid point.
    const Vector3 offTheGround{500, 0, 0};
    GoTo(offTheGround);
    EXPECT_TRUE(Near(Player().Host().Position(), offTheGround));
}

TEST_F(CrusherSnakeTest, TheFirstTouchAfterInputWasOffSteers) {
    UseArena("");
    LaunchRun();
    GoTo(OpenGround);
    Hold();
    // The finger is lifted while input is off, so the release may go unnoticed. The next touch
    // must still count as a new one with its own starting point.
    Resolve<IInputService>().EnableInput(false);
    Run("up");
    Step();
    Resolve<IInputService>().EnableInput(true);
    Run("down 540 800");
    Step();
    Run("move 540 900");
    StepSeconds(0.5f);
    // The finger moved up by 100, so the snake must have gone forward by more than 2 units in half
    // a second.
    EXPECT_GT(Player().Host().Position().z, OpenGround.z + 2.0f);
}

TEST_F(CrusherSnakeTest, EatsOnlyWhileThereIsRoom) {
    UseArena(R"({"position": [0, 0, 20], "BoxCollider": {"size": [10, 1, 1], "isTrigger": true},
                 "CrusherEnemySpawnZoneBox": {"enemyType": "Big", "rowCount": 2, "lineCount": 1, "startCount": 2}})");
    LaunchRun();
    const int capacity = Configs::CrusherUpgradesConfig::CurrentCapacity();
    // Read before the meal, as an eaten stickman leaves the list and index 0 then means the other
    // one.
    const int bones = Level().Enemies[0]->BonesCount();
    // One free place is enough to eat a whole stickman, so the bones may exceed the capacity.
    // After that there is no room, and the second contact leaves the last stickman alive.
    TinyPlayerData::SetCurrency(CurrencyType::Bones, capacity - 1);
    GoTo(*Level().Enemies[0]);
    EXPECT_EQ(TinyPlayerData::GetBones(), capacity - 1 + bones);
    GoTo(*Level().Enemies[0]);
    EXPECT_EQ(Level().Enemies.size(), 1u);
}

TEST_F(CrusherSnakeTest, SatellitesComeWithCapacityKeepUpAndEat) {
    UseArena(HouseAndYard);
    Preset("UpgradeLevel_Capacity", 3);
    LaunchRun();
    EXPECT_EQ(Player().Satellites().size(), 3u);
    // Raising the level during the run must add the fourth satellite at once, without a new
    // launch.
    TinyPlayerData::AddLevel(CrusherUpgrades::Capacity, 1);
    ASSERT_EQ(Player().Satellites().size(), 4u);

    GoTo({6, 0, 13});
    StepSeconds(4);
    for (const auto& satellite : Player().Satellites()) {
        EXPECT_TRUE(Near(satellite->Host().Position(), Player().Host().Position(), 6.0f));
    }
    // The satellite is moved and the snake is not, so the meal has to come from the satellite's
    // own contact.
    Player().Satellites()[0]->Host().SetPosition(Level().Enemies[0]->Host().Position());
    Step(2);
    EXPECT_EQ(Status().EatenCount(), 1);
    EXPECT_GT(TinyPlayerData::GetBones(), 0);
}

} // namespace Testing
