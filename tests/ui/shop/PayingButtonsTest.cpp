/*
 * Plays the game through the buttons that cost coins or a video, and checks the player's data for
 * what was charged and paid. The base fixture pins short price lists before launch, and its
 * DoubleTap clicks twice and waits out any ad. For coins, two clicks buy two levels; for a video,
 * they must pay one reward at most. The video fixture repeats its scenarios in each ad mode listed
 * at the end, comparing a counter before and after.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/screens/ScreenService.h"
#include "support/GameTest.h"
#include "ui/gameplay/UIGamePlayPanel.h"
#include "ui/popups/DoubleCurrencyPopup.h"
#include "ui/store/ShopController.h"

using namespace Engine;
using namespace Infrastructure;
using namespace UI;

namespace {

class PayingButtonsTest : public Testing::GameTest {
protected:
    // The setup sits in the constructor because the derived fixture launches the game in SetUp,
    // which GoogleTest runs after construction.
    PayingButtonsTest() {
        UseLevel();
        Preset("CurrenLevelIndex", 1);
        Patch("Configs/UpgradesConfig", R"({
            "lengthUpgradePrice": [1, 10, 20], "damageUpgradesPrices": [10, 20], "projectilesCountUpgradesPrices": [10, 20],
            "rewardUpgradesValues": [{ "price": 1 }, { "price": 10 }, { "price": 20 }] })");
    }

    void OpenProjectileOffer() {
        Hold();
        Run("up");
        Scenes::Find<UIGamePlayPanel>()->ShowProjectileUpgrades({});
        StepSeconds(0.5f);
    }

    /// Twice within a frame, which no finger can beat. Then sits out whatever ad that brought up, and its reward.
    void DoubleTap(const std::string& name) {
        StepUntil([&] { return Game().CanPress(name); }, 300);
        for (Button* button : Scenes::FindAll<Button>()) {
            if (button->Host().Name() == name) {
                // Both clicks go straight to the button with no frame between them, so the second
                // meets whatever state the first one left.
                button->Click();
                button->Click();
            }
        }
        StepSeconds(5.0f);
        if (Game().CanPress("CloseAd")) {
            Tap("CloseAd");
        }
        // Room for a reward that comes late, and for its coins to fly in.
        StepSeconds(4.5f);
    }
};

TEST_F(PayingButtonsTest, EveryLevelCostsItsOwnPriceAndTheLastHidesTheRow) {
    Preset("Coins", 1000);
    Launch();
    const int startLevel = State()["snake"]["level"].AsNumber();
    DoubleTap("UpgradeLength");
    DoubleTap("UpgradeIncome");
    EXPECT_EQ(State()["snake"]["level"].AsNumber(), startLevel + 2);
    EXPECT_FALSE(Game().CanPress("UpgradeLength") || Game().CanPress("VideoLength"));
    OpenProjectileOffer();
    DoubleTap("UpgradeDamage");
    DoubleTap("UpgradeShots");

    // The figures below are read after a second launch, so a purchase that was not saved would
    // show.
    Launch();
    // Each of the four rows sells two levels, at 10 and then 20. That makes 30 a row and 120 in
    // all, leaving 880; the leading 1 in the length and income lists is not charged.
    EXPECT_EQ(TinyPlayerData::Coins(), 1000 - 4 * 30);
    EXPECT_EQ(TinyPlayerData::LengthLevel(), 2);
    EXPECT_EQ(TinyPlayerData::InComeLevel(), 2);
    EXPECT_EQ(TinyPlayerData::DamageUpgradesCount(), 3);
    EXPECT_EQ(TinyPlayerData::ProjectilesBirfucationUpgradesCount(), 3);
}

TEST_F(PayingButtonsTest, ALevelBeyondThePriceListIsTheLast) {
    Preset("Coins", 1000);
    // Far past the three entries of the patched income list. The length level is left alone, to
    // show that just the overrun row closes.
    Preset("InComeLevel", 50);
    Launch();
    EXPECT_TRUE(Game().CanPress("UpgradeLength"));
    EXPECT_FALSE(Game().CanPress("UpgradeIncome"));
}

class VideoButtonsTest : public PayingButtonsTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { LaunchInAdMode("Game"); }

    void LaunchInAdMode(const std::string& scene) {
        Start(scene);
        Run("ads " + GetParam());
        WaitForPanel("MAIN_MENU_PANEL");
        // Time for the first video to load.
        StepSeconds(3.0f);
    }

    void ExpectPaidAtMostOnce(const std::string& button, const std::function<int()>& count, int reward = 1) {
        const int before = count();
        DoubleTap(button);
        const int paid = count() - before;
        if (GetParam() == "random") {
            EXPECT_TRUE(paid == 0 || paid == reward) << button << " paid " << paid;
        } else {
            // In the four other fixed modes the count must not move. A double payment fails too:
            // with a reward of 7, two payments would give 14.
            const bool pays = GetParam() == "fill" || GetParam() == "late";
            EXPECT_EQ(paid, pays ? reward : 0) << button;
        }
    }
};

TEST_P(VideoButtonsTest, InTheMenu) {
    ExpectPaidAtMostOnce("VideoLength", TinyPlayerData::LengthLevel);
    ExpectPaidAtMostOnce("VideoIncome", TinyPlayerData::InComeLevel);
    Tap("OpenShop");
    ExpectPaidAtMostOnce("VideoCoins", TinyPlayerData::Coins, ShopController::Instance->Config().VideoCoinsAmount);
}

TEST_P(VideoButtonsTest, AtTheFinish) {
    Patch("Configs/Rewards/FinishRewardsConfig",
          R"({ "rareRewards": [{ "class": "GreatCurrencyReward", "amount": 7 }] })");
    // SetUp has already launched the game with the unpatched rewards, so it is launched again for
    // the patch to count.
    LaunchInAdMode("Game");
    OpenProjectileOffer();
    ExpectPaidAtMostOnce("VideoDamage", TinyPlayerData::DamageUpgradesCount);
    ExpectPaidAtMostOnce("VideoShots", TinyPlayerData::ProjectilesBirfucationUpgradesCount);
    Scenes::Find<UIGamePlayPanel>()->ShowSlots({});
    ExpectPaidAtMostOnce("VideoSlot2", TinyPlayerData::Coins, 7);
}

TEST_P(VideoButtonsTest, AfterTheLevel) {
    Hold();
    ShopController::SetGiftProgress(ShopController::Instance->Config().GiftCompleteLevelsTarget);
    ShopController::SetIsHaveHatOnLevel(true);
    ShopController::SetPickedHatItem(ShopController::Instance->Config().Hats.at(0));
    WinRun();
    ExpectPaidAtMostOnce("VideoHat", TinyPlayerData::HatsPurchaseCounter);
    // If the video did not pay for the hat, the promo is still open and has to be declined before
    // the gift can be reached.
    if (Panel() == "HATS_PROMO") {
        DoubleTap("NoThanks");
    }
    DoubleTap("NoThanks");
    ExpectPaidAtMostOnce("VideoGift", TinyPlayerData::SkinsPurchaseCounter);
}

TEST_P(VideoButtonsTest, AtTheArenasChest) {
    LaunchInAdMode("Malvero");
    // The popup is given its amount before it is shown. A watched video pays 100, the 50 doubled.
    Scenes::Find<DoubleCurrencyPopup>()->Initialize(50);
    Resolve<ScreenService>().ShowPopup(UIPopupType::DOUBLE_CURRENCY);
    const auto gems = [] { return TinyPlayerData::GetCurrency(CurrencyType::CrusherCoins); };
    ExpectPaidAtMostOnce("VideoDouble", gems, 100);
    // Zero here means that the video paid nothing. Declining must then still give the plain 50.
    if (gems() == 0) {
        DoubleTap("NoThanks");
        EXPECT_EQ(gems(), 50);
    }
}

INSTANTIATE_TEST_SUITE_P(AdModes, VideoButtonsTest,
                         ::testing::Values("fill", "none", "fail", "skip", "offline", "late", "random"),
                         [](const auto& mode) { return mode.param; });

} // namespace
