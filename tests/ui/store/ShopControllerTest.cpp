/*
 * Tests the shop's store without its panels: the purchase record, prices, the gift and the hat
 * offer. The constructor provides tiny item files, and Open spawns a store that reads a catalogue
 * naming them. Saved values outlive a store, so a second Open within a test shows what was really
 * kept. Buy and Owns look items up by name.
 */
#include "ui/store/ShopController.h"

#include "engine/assets/Assets.h"
#include "engine/storage/Prefs.h"
#include "framework/data/TinyPlayerData.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace UI;
using Infrastructure::TinyPlayerData;

namespace {

constexpr const char* Catalogue = R"({
    "defaultSkin": "Test/Plain", "skins": ["Test/Plain", "Test/A", "Test/B", "Test/C"],
    "hats": ["Test/Cap", "Test/Crown", "Test/Fez"], "skinsGifts": ["Test/A", "Test/B", "Test/C"],
    "unlockRandomPrices": [100, 200], "unlockHatsPrices": [50], "class": "ShopConfig" })";

class ShopControllerTest : public Testing::EngineTest {
protected:
    // The catalogue refers to items by path, so their files must be provided before Open. They
    // hold no name of their own: "Test/Plain" is found as "Plain".
    ShopControllerTest() {
        for (const std::string name : {"Plain", "A", "B", "C"}) {
            Assets::Provide("Test/" + name + ".json", R"({ "class": "ShopSkinItemConfig" })");
        }
        for (const std::string name : {"Cap", "Crown", "Fez"}) {
            Assets::Provide("Test/" + name + ".json", R"({ "class": "ShopHatItemConfig" })");
        }
    }

    /// A new store over the same save, as after a restart.
    ShopController& Open(const std::string& catalogue = Catalogue) {
        return Spawn(R"({ "ShopController": { "config": )" + catalogue + "} }").RequireComponent<ShopController>();
    }

    static void Buy(ShopController& shop, std::string_view name) { shop.Purchase(shop.Find(name), false); }
    static bool Owns(const ShopController& shop, std::string_view name) { return shop.IsPurchased(shop.Find(name)); }

    static std::string OfferedHat(ShopController& shop) {
        ShopHatPtr hat;
        // The offer comes back through the reference, and the result tells whether there is one.
        return shop.GetActualHatConfig(hat) ? hat->Name() : "";
    }
};

TEST_F(ShopControllerTest, StartsWithTheDefaultSkinAndRemembersPurchases) {
    ShopController& shop = Open();
    EXPECT_EQ(TinyPlayerData::SelectedSkinName(), "Plain");
    Buy(shop, "Fez");
    // The record lists names in the order they were acquired, beginning with the default skin that
    // opening the store granted.
    EXPECT_EQ(TinyPlayerData::PurchasesJSON(), R"({"Items":["Plain","Fez"]})");

    const ShopController& reopened = Open();
    EXPECT_TRUE(Owns(reopened, "Fez"));
    EXPECT_FALSE(Owns(reopened, "Cap"));
    // The lookup is by type as well as name: Fez is a hat, so asking for a skin called Fez finds
    // nothing.
    EXPECT_EQ(reopened.Find<ShopSkinItemConfig>("Fez"), nullptr);
}

TEST_F(ShopControllerTest, KeepsUnknownNamesInTheRecord) {
    // A name that the catalogue lacks must outlast the rewriting of the record by the next
    // purchase, or the player would lose that item.
    TinyPlayerData::SetPurchasesJSON(R"({"Items":["Plain","FromTheFuture"]})");
    Buy(Open(), "Cap");
    EXPECT_EQ(TinyPlayerData::PurchasesJSON(), R"({"Items":["Plain","FromTheFuture","Cap"]})");
}

TEST_F(ShopControllerTest, SalvagesADamagedRecord) {
    // A record cut off in mid-word keeps its complete entries, so B stays and "Cro" is dropped. An
    // entry that is no text is passed over. Where "Items" is missing or no list, just the default
    // skin is owned. The 5000 brackets stand for nesting too deep to parse by recursion.
    const std::pair<std::string, bool> records[] = {{R"({"Items":["Plain","B","Cro)", true},
                                                    {R"({"Items":["B",7]})", true},
                                                    {R"({"Items":3})", false},
                                                    {"{}", false},
                                                    {std::string(5000, '['), false}};
    for (const auto& [record, ownsB] : records) {
        SCOPED_TRACE(record.substr(0, 40));
        TinyPlayerData::SetPurchasesJSON(record);
        const ShopController& shop = Open();
        EXPECT_TRUE(Owns(shop, "Plain"));
        EXPECT_EQ(Owns(shop, "B"), ownsB);
        EXPECT_FALSE(Owns(shop, "Crown"));
    }
}

TEST_F(ShopControllerTest, PricesFollowTheirCountersToTheCap) {
    const ShopController& shop = Open();
    TinyPlayerData::SetSkinsPurchaseCounter(1);
    // The counter is the index into the price list: one skin bought selects the second price, 200.
    // Hats have a counter of their own, still at their first price.
    EXPECT_EQ(shop.GetSkinsPrice(), 200);
    EXPECT_EQ(shop.GetHatsPrice(), 50);
    TinyPlayerData::SetSkinsPurchaseCounter(2);
    // Two is past the end of the two prices, where the cap of 4500 applies and not the last entry
    // again.
    EXPECT_EQ(shop.GetSkinsPrice(), 4500);
}

TEST_F(ShopControllerTest, TakingTheGiftWearsItAndStartsTheNext) {
    ShopController& shop = Open();
    ShopController::SetGiftProgress(2);
    // Two of five levels make 0.4; this catalogue sets no target, so five is the default. Progress
    // of 7 would give 1.4 and is held at 1.
    EXPECT_FLOAT_EQ(shop.GetGiftProgress(), 0.4f);
    ShopController::SetGiftProgress(7);
    EXPECT_FLOAT_EQ(shop.GetGiftProgress(), 1.0f);
    ASSERT_TRUE(shop.IsGiftReady());

    shop.TakeGift();
    EXPECT_TRUE(Owns(shop, "A"));
    EXPECT_EQ(TinyPlayerData::SelectedSkinName(), "A");
    EXPECT_EQ(TinyPlayerData::SkinsPurchaseCounter(), 1);
    EXPECT_EQ(ShopController::GiftProgress(), 0);
    EXPECT_EQ(shop.GetCurrentGiftConfig()->Name(), "B");
}

TEST_F(ShopControllerTest, TheGiftPassesOverOwnedSkinsAndKeepsItsProgressWhileAnyIsLeft) {
    ShopController& shop = Open();
    Buy(shop, "B");
    // The offer moves on from A, skips B, which is owned, and stops at C.
    shop.SkipGif();
    EXPECT_EQ(shop.GetCurrentGiftConfig()->Name(), "C");

    ShopController::SetGiftProgress(3);
    Buy(shop, "C");
    // Buying the offered skin itself moves the offer on too. The search wraps past the end of the
    // list to A, and the progress of 3 now counts towards A.
    EXPECT_EQ(shop.GetCurrentGiftConfig()->Name(), "A");
    EXPECT_EQ(ShopController::GiftProgress(), 3);

    Buy(shop, "A");
    EXPECT_FALSE(shop.HasGifts());
    EXPECT_EQ(ShopController::GiftProgress(), 0);
    EXPECT_TRUE(shop.IsAllItemsPurchased(ShopItemType::Skin));
    EXPECT_FALSE(shop.IsAllItemsPurchased(ShopItemType::Hats));
}

TEST_F(ShopControllerTest, TheHatOfferWrapsRoundOwnedHats) {
    ShopController& shop = Open();
    shop.SkipActualHatConfig();
    EXPECT_EQ(OfferedHat(shop), "Crown");
    Buy(shop, "Crown");
    Buy(shop, "Fez");
    // With Crown and Fez owned, the search runs off the end and comes back to Cap at index 0.
    EXPECT_EQ(OfferedHat(shop), "Cap");
    EXPECT_EQ(shop.CurrentHatIndex(), 0);
    Buy(shop, "Cap");
    EXPECT_EQ(OfferedHat(shop), "");
}

TEST_F(ShopControllerTest, SavedIndicesOutOfRangeFallBackToTheFirst) {
    ShopController& shop = Open();
    // Covers an index below the list, one past it, and the largest int, where adding one would
    // overflow.
    for (const int index : {-3, 99, std::numeric_limits<int>::max()}) {
        Prefs::SetInt("GiftID", index);
        Prefs::SetInt("CURRENT_HAT_INDEX_KEY", index);
        EXPECT_EQ(shop.GetCurrentGiftConfig()->Name(), "A") << index;
        EXPECT_EQ(OfferedHat(shop), "Cap") << index;
    }
}

TEST_F(ShopControllerTest, AnEmptyCatalogueOffersNothing) {
    ShopController& shop = Open(R"({ "class": "ShopConfig" })");
    shop.TakeGift();
    shop.SkipGif();
    shop.SkipActualHatConfig();
    EXPECT_EQ(shop.GetCurrentGiftConfig(), nullptr);
    EXPECT_EQ(OfferedHat(shop), "");
    EXPECT_EQ(TinyPlayerData::SkinsPurchaseCounter(), 0);
}

} // namespace
