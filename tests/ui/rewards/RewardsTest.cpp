/*
 * Tests the rewards offered around a win: the row of slots at the finish, the gift skin and the
 * hat found on the road. Helpers bring the game to the point where an offer is open, and the tests
 * then pick, decline or watch a video. Results are read from the balances, the shop's purchases
 * and the selected items. A completion counter shows whether the row of slots ended, and whether
 * it did so once.
 */
#include "engine/scene/Scenes.h"
#include "framework/data/TinyPlayerData.h"
#include "snake/view/SnakePreviewController.h"
#include "support/GameTest.h"
#include "ui/gameplay/UIGamePlayPanel.h"
#include "ui/store/ShopController.h"

using namespace Engine;
using namespace Infrastructure;
using namespace UI;

namespace {

constexpr const char* GreatCoins = R"({ "class": "GreatCurrencyReward", "amount": 700 })";
constexpr const char* Crown = R"({ "class": "HatReward", "hatItemConfig": "Configs/Hats/Crown" })";
constexpr const char* Bolt = R"({ "class": "SkinReward", "skinItemConfig": "Configs/Skins/Bolt" })";
constexpr const char* FirstGift = R"({ "class": "SkinReward", "skinItemConfig": "Configs/Skins/Tiger" })";

bool Owns(const std::string& name) {
    return ShopController::Instance->IsPurchased(ShopController::Instance->Find(name));
}

bool IsPreviewShown() {
    return Snake::SnakePreviewController::Instance->Host().IsActiveInHierarchy();
}

class RewardsTest : public Testing::GameTest {
protected:
    // Does not launch yet, because `OfferSlots` and some tests still queue patches or presets that
    // the launch must apply.
    RewardsTest() { UseLevel(); }

    // Takes the inside of a JSON list, so several rewards can be joined with commas. The three
    // lists pay different amounts or currencies, which lets a test tell from the balance which
    // reward was given. Each call relaunches the game on the same save.
    void OfferSlots(const std::string& rareRewards) {
        Patch("Configs/Rewards/FinishRewardsConfig",
              R"({ "commonRewards": [{ "class": "CurrencyReward", "amount": 30 }],
                   "secondSlotRewards": [{ "class": "CurrencyReward", "currency": "CrusherCoins", "amount": 50 }],
                   "rareRewards": [)" +
                  rareRewards + "] }");
        Launch();
        Hold();
        Run("up");
        // Reset for each row, so the count speaks of the latest one alone.
        completions = 0;
        Scenes::Find<UIGamePlayPanel>()->ShowSlots([this] { ++completions; });
        StepSeconds(0.5f);
    }

    void EarnGift() {
        // One short of the target, so the win that follows completes the progress and brings up
        // the gift.
        ShopController::SetGiftProgress(ShopController::Instance->Config().GiftCompleteLevelsTarget - 1);
        WinRun();
        // Declines the multiplied level reward first; the gift is offered after it.
        Tap("NoThanks");
        ASSERT_TRUE(StepUntil([this] { return Game().CanPress("VideoGift"); }));
        EXPECT_TRUE(IsPreviewShown());
    }

    void WinWithHat() {
        Hold();
        // The promo needs both the flag and a picked hat. The first hat in the configuration is
        // the one the test later expects to own as "TopHat".
        ShopController::SetIsHaveHatOnLevel(true);
        ShopController::SetPickedHatItem(ShopController::Instance->Config().Hats.at(0));
        WinRun();
        WaitForPanel("HATS_PROMO");
    }

    int completions = 0;
};

TEST_F(RewardsTest, OnlyThePickedSlotPaysAndOnlyOnce) {
    OfferSlots(GreatCoins);
    Tap("Slot3");
    // Once a slot is picked, none may be pressed again, the picked one included.
    for (const char* slot : {"Slot1", "VideoSlot2", "Slot3"}) {
        EXPECT_FALSE(Game().CanPress(slot)) << slot;
    }
    StepSeconds(4.0f);
    // The third place held the reward from `secondSlotRewards`, so 50 `CrusherCoins` arrive and
    // the coins stay at 0.
    EXPECT_EQ(TinyPlayerData::GetCurrency(CurrencyType::CrusherCoins), 50);
    EXPECT_EQ(TinyPlayerData::Coins(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(RewardsTest, TheRowLivesAgainAfterEveryVideoThatDidNotPay) {
    OfferSlots(GreatCoins);
    for (const std::string mode : {"fail", "offline", "none", "skip"}) {
        Run("ads " + mode);
        StepSeconds(3.0f);
        Tap("VideoSlot2");
        // The condition also acts: if an ad with a close button is up, it closes it. It holds once
        // `Slot1` can be pressed again, so it serves the modes that show an ad as well as those
        // that do not.
        EXPECT_TRUE(StepUntil([this] {
            if (Game().CanPress("CloseAd")) {
                Run("tap CloseAd");
            }
            return Game().CanPress("Slot1");
        })) << mode;
    }
    // Four failed videos must have neither paid nor completed the row.
    EXPECT_EQ(TinyPlayerData::Coins(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(RewardsTest, AVideoPaysTheGreatReward) {
    OfferSlots(GreatCoins);
    StepSeconds(3.0f);
    Tap("VideoSlot2");
    WatchAd();
    StepSeconds(4.0f);
    EXPECT_EQ(TinyPlayerData::Coins(), 700);
    EXPECT_EQ(completions, 1);
}

TEST_F(RewardsTest, AWonItemIsOwnedAndWornOnlyOnRequest) {
    OfferSlots(Crown);
    StepSeconds(3.0f);
    Tap("VideoSlot2");
    WatchAd();
    // Accepting the hat selects it. The skin won next is declined, so it must be owned but not
    // worn.
    Tap("WearHat");
    EXPECT_EQ(completions, 1);

    OfferSlots(Bolt);
    StepSeconds(3.0f);
    Tap("VideoSlot2");
    WatchAd();
    Tap("NoThanks");
    EXPECT_FALSE(IsPreviewShown());

    // The launch reads the save again, so the checks below cover what was stored and not just what
    // was in memory.
    Launch();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Owns("Crown") && Owns("Bolt"));
    EXPECT_EQ(TinyPlayerData::SelectedHatName(), "Crown");
    EXPECT_EQ(TinyPlayerData::SelectedSkinName(), "Classic");
}

TEST_F(RewardsTest, LeavingTheSceneDoesNotCompleteTheRow) {
    OfferSlots(Crown);
    StepSeconds(3.0f);
    Tap("VideoSlot2");
    WatchAd();
    // The row is left while the choice to wear the hat is still open. Tearing down the session
    // then must not run the completion callback.
    ASSERT_TRUE(StepUntil([this] { return Game().CanPress("WearHat"); }));
    Quit();
    EXPECT_EQ(completions, 0);
}

TEST_F(RewardsTest, WithoutARareRewardToOfferThePlaceTakesACommonOne) {
    // With the crown already owned, none of the three rare entries can be offered: an empty one,
    // an owned hat and the `Tiger` skin. The place then pays the common 30 coins, and its button
    // is `Slot2`, not `VideoSlot2`.
    Preset("PurchasesJSON", R"({"Items": ["Classic", "Crown"]})");
    OfferSlots(std::string("null, ") + Crown + ", " + FirstGift);
    Tap("Slot2");
    StepSeconds(4.0f);
    EXPECT_EQ(TinyPlayerData::Coins(), 30);
}

TEST_F(RewardsTest, AGiftIsSkippedOrTaken) {
    Launch();
    const std::vector<ShopSkinPtr> gifts = ShopController::Instance->Config().SkinsGifts;
    EarnGift();
    Tap("NoThanks");
    WaitForPanel("MAIN_MENU_PANEL");
    // Declining gives nothing and sets the progress back to 0. It still moves on to the next gift,
    // so the second round below yields `gifts[1]`.
    EXPECT_FALSE(Owns(gifts[0]->Name()));
    EXPECT_EQ(ShopController::GiftProgress(), 0);

    EarnGift();
    Tap("VideoGift");
    WatchAd();
    WaitForPanel("MAIN_MENU_PANEL");
    EXPECT_FALSE(IsPreviewShown());
    EXPECT_EQ(TinyPlayerData::SelectedSkinName(), gifts[1]->Name());
    // Two wins from index 0, one for each gift, make 2.
    EXPECT_EQ(TinyPlayerData::CurrentLevelIndex(), 2);
}

TEST_F(RewardsTest, AHatFromTheRoadIsKeptOrDeclined) {
    for (const bool isKept : {false, true}) {
        // Both passes share one save, and the first leaves the index at 1. Setting it back to 0
        // gives the second pass the same start.
        Preset("CURRENT_HAT_INDEX_KEY", 0);
        Launch();
        WinWithHat();
        Tap(isKept ? "VideoHat" : "NoThanks");
        if (isKept) {
            WatchAd();
        }
        WaitForPanel("LEVEL_COMPLETE_PANEL");
        EXPECT_EQ(Owns("TopHat"), isKept);
        EXPECT_EQ(TinyPlayerData::SelectedHatName(), isKept ? "TopHat" : "");
        // The index advances from 0 to 1 whether the hat was kept or declined.
        EXPECT_EQ(ShopController::Instance->CurrentHatIndex(), 1);
    }
}

} // namespace
