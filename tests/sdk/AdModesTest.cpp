/*
 * Plays the game under the ad modes given as test parameters and checks that neither the autopilot
 * nor the complete panel gets stuck when ads are missing, fail, are skipped or pay late. The mode
 * is set by command after the launch and before the run that asks for the ad.
 */
#include "support/GameTest.h"

namespace Testing {
namespace {

class AdModesTest : public GameTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { UseLevel("", 10); }
};

TEST_P(AdModesTest, TheAutopilotIsNeverStuck) {
    PatchConfig(R"({"adsConfig": {"coreDelayBetweenInterstitials": 1, "enableAdsInCoreAfterLevelIndex": 0}})");
    Launch();
    Run("ads " + GetParam());
    Run("play 2 videos");
    Run("play 1");
    // The two plays of the first command and the one of the second add up to 3; a run that got
    // stuck would leave the level lower.
    EXPECT_EQ(State()["level"].AsNumber(), 3);
}

// A suite of its own, so that it can be instantiated with just the modes that never pay a reward.
class UnpaidVideoTest : public AdModesTest {};

TEST_P(UnpaidVideoTest, LeavesBothButtonsOfTheCompletePanelWorking) {
    Launch();
    Run("ads " + GetParam());
    WinRun();
    Tap("Multiply");
    // A skipped video closes half way through, and is given up once its reward is too late.
    StepSeconds(5.0f);
    EXPECT_EQ(State()["coins"].AsNumber(), 0);
    EXPECT_TRUE(Game().CanPress("NoThanks"));

    Run("ads fill");
    Tap("Multiply");
    WatchAd();
    EXPECT_TRUE(StepUntil([&] { return State()["coins"].AsNumber() > 0; }));
}

class LateRewardTest : public GameTest {
protected:
    void SetUp() override { UseLevel("", 10); }
};

TEST_F(LateRewardTest, AVideoRewardedAfterItsClosePaysAndOneNeverRewardedStillDoesNot) {
    Launch();
    Run("ads late");
    WinRun();
    Tap("Multiply");
    // Left early, so its reward never comes.
    Tap("CloseAd");
    StepSeconds(3.0f);
    EXPECT_EQ(State()["coins"].AsNumber(), 0);
    EXPECT_TRUE(Game().CanPress("NoThanks"));

    Tap("Multiply");
    WatchAd();
    EXPECT_TRUE(StepUntil([&] { return State()["coins"].AsNumber() > 0; }));
}

const auto NameOfMode = [](const auto& mode) { return mode.param; };

// With no prefix, the mode alone ends the test's name, as in
// `AdModesTest.TheAutopilotIsNeverStuck/fail`.
INSTANTIATE_TEST_SUITE_P(, AdModesTest, ::testing::Values("fill", "none", "fail", "skip", "offline", "late", "random"),
                         NameOfMode);
INSTANTIATE_TEST_SUITE_P(, UnpaidVideoTest, ::testing::Values("fail", "skip", "offline"), NameOfMode);

} // namespace
} // namespace Testing
