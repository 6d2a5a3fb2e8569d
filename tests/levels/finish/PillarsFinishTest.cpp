/*
 * Plays runs into the pillar finish and checks how the snake is stopped by a pillar or gets
 * through to the boss, what is paid and saved, and how the next level starts from that.
 * RunAtFinish sets up the save and config and launches; the tests then step frames until a saved
 * value, an object or a panel changes, and compare TinyPlayerData with the scene. Several tests
 * raise the obstacle event or a pillar's destroyed event by hand, to reach a case without steering
 * into it.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "framework/data/TinyPlayerData.h"
#include "levels/finish/boss/BossPlatformController.h"
#include "levels/finish/boss/BossStatesController.h"
#include "levels/finish/pillars/HighScoreMarkController.h"
#include "levels/finish/pillars/PillarController.h"
#include "levels/finish/pillars/SegmentController.h"
#include "levels/level/LevelController.h"
#include "snake/level/SnakeLevel.h"
#include "snake/model/SnakeModel.h"
#include "snake/player/SnakePlayer.h"
#include "snake/projectiles/Bullet.h"
#include "snake/projectiles/Thrower.h"
#include "snake/triggers/SnakeTriggers.h"
#include "support/GameTest.h"
#include "ui/minigame/UIFinishMiniGame.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using namespace LevelElements;
using Infrastructure::TinyPlayerData;

class PillarsFinishTest : public Testing::GameTest {
protected:
    /// Runs at the finish with a snake of this level and `damage` a bullet. The segments hold 2, 2, 3, 4, 6, 8...
    void RunAtFinish(int level, int damage) {
        // The save counts from 0, so a snake of level 1 is stored as 0. Presets and config have to
        // be in place before Launch, which starts the level from them.
        Preset("LengthLevel", level - 1);
        Preset("DamageUpgradesCount", damage);
        PatchConfig(R"({"secondFinishConfig": {"finishInitialHealthPoints": [2, 1000],
                                               "coinsCountForDestroyedPillar": 5, "bossReward": 101}})");
        UseLevel("", 10, "Prefabs/Finishes/Pillars");
        Launch();
        Hold();
    }

    static Snake::SnakePlayer& Player() { return *Scenes::Find<Snake::SnakePlayer>(); }

    static int DestroyedPillars() {
        // The temporary list can be passed straight in because count_if returns a number, not an
        // iterator into it.
        return static_cast<int>(
            std::ranges::count_if(Scenes::FindAll<PillarController>(), &PillarController::IsDestroyed));
    }

    // Zero when the mark stands at the segment with this index. This relies on FindAll listing the
    // segments in the order of the row; `at` throws if there are too few.
    static float MarkOffsetFromSegment(std::size_t index) {
        const GameObject& root = Scenes::FindAll<SegmentController>().at(index)->HighScoreMarkRoot();
        return Scenes::Find<HighScoreMarkController>()->Host().Position().z - root.Position().z;
    }

    // Gives up after 1200 frames and returns false, so callers assert on the result.
    bool WaitForMiniGame() {
        return StepUntil([] { return Scenes::Find<UI::UIFinishMiniGame>() != nullptr; }, 1200);
    }

    void GoOnToNextLevel() {
        WaitForPanel("LEVEL_COMPLETE_PANEL");
        Tap("NoThanks");
        WaitForState("MainMenuState");
        Step(2);
    }
};

TEST_F(PillarsFinishTest, AWeakSnakeIsStoppedPaidOfferedUpgradesAndFindsItsMarkNextTime) {
    // Stands for an earlier run. The wait below ends only when this run saves a different index,
    // so a run that ended at 1 again would time out.
    Preset("LastFinishPillarIndex", 1);
    RunAtFinish(9, 1);
    ASSERT_TRUE(StepUntil([] { return TinyPlayerData::LastFinishPillarIndex() != 1; }, 1200));
    Run("up");
    // Everything after this is measured by the number of broken pillars. With 3 broken, the saved
    // index is 3, the pay is 15 coins and the mark stands at the segment with index 3, both now
    // and in the next level.
    const int broken = DestroyedPillars();
    EXPECT_GE(broken, 2);
    EXPECT_EQ(TinyPlayerData::LastFinishPillarIndex(), broken);
    EXPECT_EQ(TinyPlayerData::Coins(), broken * 5);
    EXPECT_EQ(TinyPlayerData::FinishCompleteCounter(), 0);
    const float stoppedAt = Player().Host().Position().z;
    StepSeconds(2.0f);
    // Compared exactly, so that a stopped snake may not creep even slightly in two seconds.
    EXPECT_EQ(Player().Host().Position().z, stoppedAt);
    EXPECT_NEAR(MarkOffsetFromSegment(broken), 0.0f, 1e-3f);
    EXPECT_EQ(Panel(), "GAMEPLAY_PANEL");

    // The offer of upgrades comes before the complete panel, and each has its own NoThanks: this
    // one declines the offer, the one in GoOnToNextLevel leaves the level.
    Tap("NoThanks");
    GoOnToNextLevel();
    EXPECT_NEAR(MarkOffsetFromSegment(broken), 0.0f, 1e-3f);
    // No bullet may survive into the next level, under whichever root it hangs.
    for (const GameObject* root : Scenes::Roots()) {
        EXPECT_THAT(root->GetComponentsInChildren<Snake::Bullet>(true), testing::IsEmpty());
    }
}

TEST_F(PillarsFinishTest, AStrongSnakeSqueezesTheBossOnceForExactlyItsReward) {
    RunAtFinish(40, 50);
    ASSERT_TRUE(WaitForMiniGame());
    std::vector<BossStateType> states;
    Scenes::Find<BossStatesController>()->OnBossStateChanged.Add(&owner, [&](auto state) { states.push_back(state); });
    // Read once the mini-game is up, when the pillars have been paid, so the difference at the end
    // is the boss's reward alone.
    const int coins = TinyPlayerData::Coins();
    const double level = State()["snake"]["level"].AsNumber();
    // Leaving the boss's trigger and entering it again must not count as another boss.
    for (const bool isEnabled : {false, true}) {
        // Switching the collider off for one frame and on for the next makes the snake leave and
        // enter the trigger without moving it.
        Player().Host().RequireComponent<Collider>().SetEnabled(isEnabled);
        Step();
    }
    StepSeconds(1.0f);
    EXPECT_LT(Time::Scale(), 0.2f);
    // Letting go during the slow motion is the answer to the mini-game, and the snake's level has
    // to be higher two frames later.
    Run("up");
    Step(2);
    EXPECT_GT(State()["snake"]["level"].AsNumber(), level);

    WaitForPanel("LEVEL_COMPLETE_PANEL");
    EXPECT_THAT(states, testing::ElementsAre(BossStateType::Squeezed, BossStateType::SqueezedIdle));
    // A boss counted twice would show here as 202 more coins, and as a counter of 2 below.
    EXPECT_EQ(TinyPlayerData::Coins(), coins + 101);
    EXPECT_EQ(TinyPlayerData::FinishCompleteCounter(), 1);
    // Beating the boss leaves no pillar to remember. The index of 0 is also why the next level has
    // no mark.
    EXPECT_EQ(TinyPlayerData::LastFinishPillarIndex(), 0);
    GoOnToNextLevel();
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Scenes::Find<HighScoreMarkController>(), nullptr);

    // After a boss the pillars take the next entry of the table.
    Hold();
    ASSERT_TRUE(StepUntil([] { return TinyPlayerData::LastFinishPillarIndex() != 0; }, 1200));
    // The next entry is 1000 health instead of 2, so the snake that broke through to the boss
    // before now gets past one pillar at most.
    EXPECT_LE(DestroyedPillars(), 1);
}

TEST_F(PillarsFinishTest, ASpedUpSnakeThatSitsOutTheMiniGameStillHasRoadAhead) {
    RunAtFinish(2, 50);
    // The pillars have to exist before their health can be set to 0, so this waits for all 24 of
    // them.
    ASSERT_TRUE(StepUntil([] { return Scenes::FindAll<PillarController>().size() == 24; }, 600));
    for (PillarController* pillar : Scenes::FindAll<PillarController>()) {
        pillar->Initialize(0);
    }
    // SnakeController turns null when the snake crosses the finish line, which is how the tests
    // here recognise that moment.
    ASSERT_TRUE(StepUntil([] { return Player().SnakeController() == nullptr; }, 600));
    ASSERT_TRUE(WaitForMiniGame());
    ASSERT_TRUE(StepUntil([] { return Time::Scale() < 0.2f; }, 60));
    // Nothing is sent while time is slowed, so its return to 1 means that the mini-game ran out
    // unanswered. The snake must still be more than 3 units short of the boss then.
    ASSERT_TRUE(StepUntil([] { return Time::Scale() == 1.0f; }, 600));
    EXPECT_LT(Player().Host().Position().z, Scenes::Find<BossStatesController>()->Host().Position().z - 3.0f);
}

TEST_F(PillarsFinishTest, NoDirectionAndARoundedUpOneCountAsHeadOn) {
    // The zero vector has no angle to anything, and a z of -1.0000001 lies just outside the range
    // of acos, which would give NaN. Both still have to stop the snake like a hit from the front.
    for (const Vector3 direction : {Vector3::Zero, Vector3{0, 0, -1.0000001f}}) {
        // The second round starts from the save that the first one changed, so the index is put
        // back before the launch.
        Preset("LastFinishPillarIndex", 0);
        RunAtFinish(1, 1);
        ASSERT_TRUE(StepUntil([] { return Player().SnakeController() == nullptr; }, 600));
        Player().Host().RequireComponent<Snake::SnakeTriggers>().OnDetectObstacle.Raise(direction, {});
        EXPECT_EQ(TinyPlayerData::LastFinishPillarIndex(), 1);
    }
}

TEST_F(PillarsFinishTest, ABackwardPushThatOutlastsTheFinishLineDoesNotThrowTheSnakeForward) {
    RunAtFinish(20, 1);
    ASSERT_TRUE(StepUntil([] { return Player().Host().Position().z > 8.0f; }, 600));
    Player().Host().RequireComponent<Snake::SnakeTriggers>().OnDetectObstacle.Raise(Vector3::Back, {});
    // Moving the finish trigger onto the snake makes it cross the line while the push back is
    // still at work.
    Scenes::Find<LevelController>()->FinishTrigger().SetPosition(Player().Host().Position());
    // This refers to the live nodes, so the checks after the steps see the moved snake, while
    // headZ keeps the value from before.
    const Snake::SnakeNodes& nodes = Player().Level().Model().Nodes();
    const float headZ = nodes.front().Position.z;
    Step(10);
    ASSERT_EQ(Player().SnakeController(), nullptr);
    EXPECT_LT(nodes.front().Position.z, headZ);
    // The tail has to stay well behind the old head position too, so the body is still stretched
    // out and not thrown forward past the head.
    EXPECT_LT(nodes.back().Position.z, headZ - 3.0f);
}

TEST_F(PillarsFinishTest, AShoveSwaysTheBodyOnTheRoadButNotAmongThePillars) {
    RunAtFinish(20, 1);
    const Snake::SnakeModel& model = Player().Level().Model();
    const auto shove = [] {
        Player().Host().RequireComponent<Snake::SnakeTriggers>().OnDetectObstacle.Raise(Vector3::Right, {});
    };
    shove();
    EXPECT_TRUE(model.ArePositionEffectsActive());
    ASSERT_TRUE(StepUntil([] { return Player().SnakeController() == nullptr; }, 600));
    // Asserted so that the `false` after the next shove is known to come from that shove, and not
    // from effects that had already run out.
    ASSERT_TRUE(model.ArePositionEffectsActive());
    shove();

    EXPECT_FALSE(model.ArePositionEffectsActive());
    // The effects are only held back for a while: they have to return within 120 frames.
    EXPECT_TRUE(StepUntil([&] { return model.ArePositionEffectsActive(); }, 120));
}

TEST_F(PillarsFinishTest, OnlyTheFirstBrokenPillarOfTheLastSegmentStopsTheShooting) {
    RunAtFinish(40, 1);
    ASSERT_TRUE(StepUntil([] { return TinyPlayerData::LastFinishPillarIndex() != 0; }, 1200));
    // Stopped by a pillar, the snake shoots only when the thrower is started again.
    auto& thrower = Player().Host().RequireComponent<Snake::Thrower>();
    int volleys = 0;
    thrower.OnBulletThrowed.Add(&owner, [&] { ++volleys; });
    const auto isShooting = [&] {
        // Counting starts afresh, so volleys from before the call don't count; four seconds
        // without one mean that the shooting has stopped.
        volleys = 0;
        StepSeconds(4.0f);
        return volleys > 0;
    };
    const std::vector<Ref<PillarController>>& last = Scenes::FindAll<SegmentController>().back()->Pillars();
    thrower.StartThrow();
    // Raising the event tells its listeners that a pillar broke, without a shot having to hit it.
    last.at(0)->OnPillarDestroyed.Raise();
    EXPECT_FALSE(isShooting());

    thrower.StartThrow();
    // Checks that the restart worked, so that a failure further down can be put on the second
    // pillar.
    ASSERT_TRUE(isShooting());
    last.at(1)->OnPillarDestroyed.Raise();
    EXPECT_TRUE(isShooting());
}

TEST_F(PillarsFinishTest, ASnakeOfTheHighestLevelFitsThroughTheLaneThatItOpens) {
    // Stored as 2147483646, one below the int maximum, so adding the one back just fits.
    RunAtFinish(std::numeric_limits<int>::max(), 50);
    ASSERT_TRUE(WaitForMiniGame());
    Run("up");
    // Getting as far as this panel is the proof that the snake passed through the lane.
    WaitForPanel("LEVEL_COMPLETE_PANEL");
    EXPECT_EQ(Scenes::Find<Snake::Bullet>(), nullptr);
}

TEST_F(PillarsFinishTest, QuittingWithBulletsInFlightSpawnsNothing) {
    RunAtFinish(40, 1);
    ASSERT_TRUE(StepUntil([] { return Scenes::Find<Snake::Bullet>() != nullptr; }, 600));
    Quit();
    // A spawn during the teardown is expected to show as a logged error, so the empty list is the
    // actual check.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(PillarsFinishTest, TheShippedRowIsTheOneThatTheGeneratorLaysOut) {
    RunAtFinish(1, 1);
    const auto layout = [] {
        std::vector<float> places;
        for (const RoadController* piece : Scenes::FindAll<RoadController>()) {
            places.push_back(piece->Host().Position().z);
        }
        places.push_back(Scenes::Find<BossPlatformController>()->Host().Position().z);
        return places;
    };
    const std::vector<float> shipped = layout();
    const Ref<SegmentController> oldSegment = Scenes::Find<SegmentController>();
    Scenes::Find<LevelController>()->GenerateFinish();
    // Without this, a GenerateFinish that did nothing would pass the comparison of the two
    // layouts.
    EXPECT_FALSE(oldSegment.IsAlive());
    EXPECT_EQ(layout(), shipped);
}

} // namespace
