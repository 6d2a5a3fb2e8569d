/*
 * Checks what follows a won or lost run: the reward, with or without a video, the restart, and the
 * flight of currency icons. The fixture fixes the reward at a known amount and counts entries into
 * the main menu. The payment tests then provoke the panel again, let time pass and compare
 * balances, so a second payment or a second level load would show. Launching has to come before
 * the menu counter is attached, or the first menu would be counted.
 */
#include "engine/scene/Scenes.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/states/MainMenuState.h"
#include "sdk/Tessivar.h"
#include "support/GameTest.h"
#include "ui/counters/UIFxController.h"
#include "ui/minigame/MultiplyMiniGame.h"
#include "ui/results/UICompleteLevelPanel.h"
#include "ui/store/ShopController.h"

using namespace Engine;
using namespace Infrastructure;
using namespace UI;

namespace {

// Equals the last entry of the table patched in below, which is the one expected for an income
// level beyond its end.
constexpr int Reward = 70;

class ResultPanelsTest : public Testing::GameTest {
protected:
    ResultPanelsTest() {
        Patch("Configs/UpgradesConfig", R"({ "rewardUpgradesValues": [{ "reward": 10 }, { "reward": 70 }] })");
        // Past the end of the table, where a save of a later version might be.
        Preset("InComeLevel", 5);
        UseLevel();
        Launch();
        MainMenuState::OnEnterState.Add(&owner, [this] { ++levelLoads; });
    }

    void Win() {
        WinRun();
        WaitForPanel("LEVEL_COMPLETE_PANEL");
    }

    static UICompleteLevelPanel& CompletePanel() { return *Scenes::Find<UICompleteLevelPanel>(); }

    /// Everything that could make the panel pay again, and then time for whatever that started.
    void PesterAndSettle() {
        // Each round loses and regains focus, calls both button handlers directly, though the
        // buttons may no longer be pressable, and raises the video's reward event. The panel must
        // still exist in the scene while this runs.
        for (int round = 0; round < 3; ++round) {
            Run("focus off");
            Step();
            Run("focus on");
            Step();
            CompletePanel().G_Multiply();
            CompletePanel().G_NoThanks();
            TessivarSDK::Tessivar::OnRewardedVideoAdRewarded.Raise();
        }
        StepSeconds(4.0f);
    }

    void ExpectPaidOnce(int amount) const {
        // A win pays the same amount in both currencies, and leads to the menu exactly once.
        EXPECT_EQ(TinyPlayerData::Coins(), amount);
        EXPECT_EQ(TinyPlayerData::GetCurrency(CurrencyType::CrusherCoins), amount);
        EXPECT_EQ(levelLoads, 1);
        EXPECT_EQ(Panel(), "MAIN_MENU_PANEL");
    }

    int levelLoads = 0;
};

TEST_F(ResultPanelsTest, NoThanksPaysThePlainRewardOnce) {
    Win();
    Tap("NoThanks");
    PesterAndSettle();
    ExpectPaidOnce(Reward);
}

TEST_F(ResultPanelsTest, AVideoPaysTheMultipliedRewardOnce) {
    Win();
    Tap("Multiply");
    // Stands for a second click on the same button before the ad has ended.
    CompletePanel().G_Multiply();
    // Kept for the comparison at the end: with a multiplier of 3 the payment must be 70 * 3 = 210.
    // Asserting more than 1 makes sure it differs from the plain reward.
    const int multiplier = CompletePanel().Host().GetComponentInChildren<MultiplyMiniGame>()->CurrentMultiplierValue();
    ASSERT_GT(multiplier, 1);
    WatchAd();
    // Waits for the payment to arrive first, so that the pestering tests for a second one.
    ASSERT_TRUE(StepUntil([] { return TinyPlayerData::Coins() > 0; }));
    PesterAndSettle();
    ExpectPaidOnce(Reward * multiplier);
}

TEST_F(ResultPanelsTest, BothButtonsWorkAgainAfterAVideoThatDidNotPay) {
    Win();
    for (const std::string mode : {"fail", "offline"}) {
        Run("ads " + mode);
        Tap("Multiply");
        StepSeconds(1.0f);
    }
    // Unlike the two modes before, this one shows an ad, which is closed before it has earned
    // anything. `NoThanks` must then still pay the plain reward.
    Run("ads skip");
    Tap("Multiply");
    Tap("CloseAd");
    Tap("NoThanks");
    StepSeconds(4.0f);
    ExpectPaidOnce(Reward);
}

TEST_F(ResultPanelsTest, AHatLeftOnTheRoadIsSkipped) {
    Hold();
    // Only the flag is set and no hat is picked, so the win must go straight on to the completion
    // panel and clear the flag.
    ShopController::SetIsHaveHatOnLevel(true);
    Win();
    EXPECT_FALSE(ShopController::IsHaveHatOnLevel());
}

TEST_F(ResultPanelsTest, RestartPlaysTheSameLevelAgain) {
    for (int loss = 1; loss <= 2; ++loss) {
        LoseRun();
        Tap("Restart");
        WaitForPanel("MAIN_MENU_PANEL");
        // Each restart enters the menu once more, while the level index stays at 0.
        EXPECT_EQ(levelLoads, loss);
        EXPECT_EQ(TinyPlayerData::CurrentLevelIndex(), 0);
    }
}

TEST_F(ResultPanelsTest, AFlightReportsEveryIconAndLeavesNothingBehind) {
    UIFxController& fx = *UIFxController::Instance;
    int arrivals = 0;
    std::vector<int> arrivalsAtCompletion;
    fx.TransferCurrency(
        CurrencyType::Coins, {500, 500}, {900, 1800}, [&] { ++arrivals; },
        [&] { arrivalsAtCompletion.push_back(arrivals); });
    StepSeconds(2.0f);
    // The single entry shows that completion was reported once, and its value that all 20 icons
    // had arrived by then.
    EXPECT_EQ(arrivalsAtCompletion, std::vector<int>{20});
    EXPECT_EQ(fx.Host().ChildCount(), 0);

    // Discards the calls made during the flight, so the next look covers only the second after it.
    Run("calls");
    StepSeconds(1.0f);
    EXPECT_TRUE(Run("calls")["calls"].Items().empty()) << "still vibrating";
}

} // namespace
