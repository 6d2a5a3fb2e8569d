/*
 * Checks that a review is launched at most once and that the win it follows is always completed.
 * The first tests use the rating service alone, through a subclass that treats every level as due;
 * the last one plays whole levels to see which win asks for the review.
 */
#include "sdk/SdkTest.h"

#include "framework/routines/CoroutineRunnerService.h"
#include "sdk/review/RateUsServiceBase.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Infrastructure;

class AlwaysDueRateUs final : public RateUsServiceBase {
public:
    explicit AlwaysDueRateUs(ICoroutineRunnerService& runner) : RateUsServiceBase(runner) {}

private:
    bool IsOnRateUsLevel() const override { return true; }
};

class ReviewTest : public SdkTest {
protected:
    void Win() {
        rateUs.ShowRateUs([this] { ++completions; });
        StepSeconds(1.0f);
    }

    // Declared before `rateUs`, which takes it in its constructor: members are initialized in the
    // order of their declaration.
    ICoroutineRunnerService& runner = Engine::GameObject::Create("Runner").AddComponent<CoroutineRunnerService>();
    AlwaysDueRateUs rateUs{runner};
    int completions = 0;
};

TEST_F(ReviewTest, WaitsForItsPreparationAndIsLaunchedOnlyOnce) {
    for (int i = 0; i < 2; ++i) {
        rateUs.InitializeReview();
        Win();
    }
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Calls().Count("LaunchReviewFlow"), 1);
}

TEST_F(ReviewTest, ARequestStoppedByALevelLoadDoesNotHoldTheWin) {
    rateUs.InitializeReview();
    // Cuts the preparation off before it can finish, so ShowRateUs must complete without a launch
    // instead of waiting for it.
    runner.StopAllCoroutines();
    Win();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Calls().Count("LaunchReviewFlow"), 0);
}

using ReviewInGame = GameTest;

TEST_F(ReviewInGame, IsAskedForOnlyByTheFirstWinOfItsLevel) {
    UseLevel();
    const auto launchesAfterWinning = [this](int levelIndex) {
        Preset("CurrenLevelIndex", levelIndex);
        Launch();
        LoseRun();
        StepSeconds(0.5f);
        EXPECT_THAT(TakeCalls("LaunchReviewFlow"), testing::IsEmpty());
        Tap("Restart");
        WaitForState("MainMenuState");
        WinRun();
        WaitForPanel("LEVEL_COMPLETE_PANEL");
        return TakeCalls("LaunchReviewFlow").size();
    };
    EXPECT_EQ(launchesAfterWinning(8), 0u);
    EXPECT_EQ(launchesAfterWinning(10), 0u);
    EXPECT_EQ(launchesAfterWinning(9), 1u);
    // The same level is won again after another launch, and the review already shown is
    // remembered, so it is not asked for twice.
    EXPECT_EQ(launchesAfterWinning(9), 0u);
}

} // namespace
} // namespace Testing
