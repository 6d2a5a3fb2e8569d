/*
 * Drives the shop panel by taps and swipes in the launched game, with fixed prices and 1000 coins,
 * then checks the coins, the owned items and the selection. OwnedCount asks the live
 * ShopController about each item of a list. One skin is owned from the start, so skin counts begin
 * at one and hat counts at zero.
 */
#include "engine/scene/Scenes.h"
#include "framework/data/TinyPlayerData.h"
#include "support/GameTest.h"
#include "ui/shop/UIShopPanel.h"
#include "ui/store/ShopController.h"

using namespace Engine;
using namespace Infrastructure;
using namespace UI;

namespace {

class ShopPanelTest : public Testing::GameTest {
protected:
    ShopPanelTest() {
        UseLevel();
        Preset("CurrenLevelIndex", 1);
        Preset("Coins", 1000);
        Patch("Configs/ShopConfig", R"({ "unlockRandomPrices": [100, 200], "unlockHatsPrices": [40, 80] })");
    }

    void Open() {
        Launch();
        Tap("OpenShop");
    }

    /// Drags far enough for several swipes, which must make one.
    void SwipeOn(int y) {
        Run(fmt::format("down 900 {}", y));
        // Makes 34 moves, from x 880 down to 220, with a frame before each, so the drag arrives as
        // motion over time and not as one jump.
        for (int x = 880; x > 200; x -= 20) {
            Step();
            Run(fmt::format("move {} {}", x, y));
        }
        Run("up");
        StepSeconds(0.5f);
    }

    template <class Item>
    static auto OwnedCount(const std::vector<Item>& items) {
        return std::ranges::count_if(items,
                                     [](const Item& item) { return ShopController::Instance->IsPurchased(item); });
    }

    static const ShopConfig& Catalogue() { return ShopController::Instance->Config(); }
};

TEST_F(ShopPanelTest, ADoubleTapUnlocksOneItemAtTheShownPrice) {
    Open();
    Tap("Unlock");
    Tap("Unlock");
    StepSeconds(2.0f);
    // One unlock costs 100. Had the second tap bought as well, at 200, 700 would be left.
    EXPECT_EQ(TinyPlayerData::Coins(), 900);
    EXPECT_EQ(OwnedCount(Catalogue().Skins), 2);
    EXPECT_NE(TinyPlayerData::SelectedSkinName(), "Classic");
    EXPECT_EQ(UIShopPanel::Instance->GetCurrentPrice(), 200);

    Tap("Classic");
    EXPECT_EQ(TinyPlayerData::SelectedSkinName(), "Classic");
}

TEST_F(ShopPanelTest, ThePrizeSurvivesClosingTheShopOrTheGameHalfway) {
    Open();
    Tap("Unlock");
    Tap("CloseShop");
    EXPECT_EQ(OwnedCount(Catalogue().Skins), 2);
    Tap("OpenShop");
    Tap("Unlock");
    Launch();
    EXPECT_EQ(OwnedCount(Catalogue().Skins), 3);
    // Both interrupted unlocks are paid for, 100 and then 200, and both prizes are owned.
    EXPECT_EQ(TinyPlayerData::Coins(), 700);
}

TEST_F(ShopPanelTest, AHatIsUnlockedOnItsOwnPageAndComesOffWithATap) {
    Open();
    SwipeOn(1570);
    Tap("Unlock");
    StepSeconds(2.0f);
    // The hat costs 40 from the hats' own list; the skins' price of 100 would leave 900.
    EXPECT_EQ(TinyPlayerData::Coins(), 960);
    ASSERT_EQ(OwnedCount(Catalogue().Hats), 1);
    Tap(TinyPlayerData::SelectedHatName());
    EXPECT_EQ(TinyPlayerData::SelectedHatName(), "");
}

TEST_F(ShopPanelTest, AShortLastGridIsShownAndAFullGridSellsNothing) {
    std::string skins;
    // Fills the first grid with copies of the skin already owned, which pushes Bolt alone onto the
    // second.
    for (int i = 0; i < UISwipeGalleryPage::GridMax; ++i) {
        skins += R"("Configs/Skins/Classic", )";
    }
    Patch("Configs/ShopConfig", R"({ "skinsGifts": [], "skins": [)" + skins + R"("Configs/Skins/Bolt"] })");
    Open();
    UIShopPanel::Instance->PurchaseRandomItem();
    EXPECT_EQ(TinyPlayerData::Coins(), 1000);
    EXPECT_EQ(TinyPlayerData::SkinsPurchaseCounter(), 0);

    SwipeOn(1000);
    Tap("Unlock");
    StepSeconds(1.0f);
    EXPECT_EQ(TinyPlayerData::SelectedSkinName(), "Bolt");
}

} // namespace
