/*
 * Tests the panel shown during a run: its progress bar, the multiplier game at the finish and the
 * projectile offer. The fixture shortens the delays, launches a short level and puts the finger
 * down, so each test begins in a run with the finger held. A shared callback counts completions,
 * which shows whether an offer finished once, twice or not at all.
 */
#include "ui/gameplay/UIGamePlayPanel.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/gameplay/PlayerService.h"
#include "framework/hub/ServicesHubBase.h"
#include "snake/level/SnakeLevel.h"
#include "snake/player/SnakePlayer.h"
#include "support/GameTest.h"
#include "ui/minigame/MultiplyMiniGame.h"

using namespace Engine;
using namespace Infrastructure;
using namespace UI;

namespace {

class GamePlayPanelTest : public Testing::GameTest {
protected:
    GamePlayPanelTest() {
        // Five different slot values make it possible to tell from the snake's growth which slot
        // was paid. The patches must come before `Launch`, which applies them.
        PatchConfig(R"({ "adsConfig": { "popupNoThanks": 1 }, "secondFinishConfig": { "miniGameDisposeDelay": 2 },
                         "miniGamesConfig": { "secondFinishSettings": { "values": [2, 3, 7, 4, 5] } } })");
        UseLevel();
        Launch();
        Hold();
    }

    static UIGamePlayPanel& Hud() { return *Scenes::Find<UIGamePlayPanel>(); }
    static Snake::SnakePlayer& Player() { return *Resolve<PlayerService>().Player(); }

    int completions = 0;
    const Action countCompletion = [this] { ++completions; };
};

TEST_F(GamePlayPanelTest, TheBarFillsOnTheWayAndGoesAtTheFinish) {
    const GameObject& bar = *Hud().Host().Find("LevelProgress");
    const Text& percent = bar.Find("Percent")->RequireComponent<Text>();
    EXPECT_EQ(percent.GetText(), "0%");
    ASSERT_TRUE(StepUntil([&] { return !bar.IsActiveSelf(); }));
    // The text is read after the bar has gone, so it shows the last progress reached, which need
    // not be exactly 100.
    EXPECT_GE(std::stoi(percent.GetText()), 95);
}

TEST_F(GamePlayPanelTest, LiftingTheFingerGrowsTheSnakeByTheChosenValueOnce) {
    const int level = Player().Level().CurrentSnakeLevel();
    Hud().ShowSecondFinishMiniGame(countCompletion);
    const MultiplyMiniGame& game = *Hud().Host().GetComponentInChildren<MultiplyMiniGame>();
    // Waits for the swing to stand on 7, the middle slot, and lifts the finger at that moment.
    ASSERT_TRUE(StepUntil([&] { return game.CurrentMultiplierValue() == 7; }));
    Run("up");
    Step();
    // A second press and lift must not count again: the snake grows by 7, not by 14 or by another
    // slot's value.
    Hold();
    Run("up");
    StepSeconds(5.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Player().Level().CurrentSnakeLevel(), level + 7);
}

TEST_F(GamePlayPanelTest, DoingNothingEarnsTheFirstSlotAfterTheDelay) {
    // The finger is lifted before the game appears, so that no lift during it can choose a slot.
    Run("up");
    Step();
    const int level = Player().Level().CurrentSnakeLevel();
    Hud().ShowSecondFinishMiniGame(countCompletion);
    // 1.9 seconds is just short of the configured delay of 2, so nothing may have completed yet.
    // After it, the first slot pays its value, 2.
    StepSeconds(1.9f);
    EXPECT_EQ(completions, 0);
    StepSeconds(5.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Player().Level().CurrentSnakeLevel(), level + 2);
}

TEST_F(GamePlayPanelTest, EachProjectileOfferIsDeclinedOnceAndOnlyAfterItsDelay) {
    Run("up");
    for (int offer = 1; offer <= 2; ++offer) {
        const double shownAt = Time::UnscaledNow();
        Hud().ShowProjectileUpgrades(countCompletion);
        // `Tap` waits until the button can be pressed, so the time measured afterwards includes
        // the delay of 1 second before it appears.
        Tap("NoThanks");
        EXPECT_GE(Time::UnscaledNow() - shownAt, 1.0);
        // After the first offer the count must be 1 and after the second 2, so neither completes
        // twice or is passed over.
        EXPECT_EQ(completions, offer);
    }
}

} // namespace
