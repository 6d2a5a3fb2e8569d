/*
 * Checks the saved player data by writing through its static methods and reading the stored values
 * back, or the other way round. The state lives in the preferences under fixed keys, so a test can
 * plant a broken value there directly. Reading has to turn such values into usable ones, and the
 * arena's regrowth also depends on the clock.
 */
#include "framework/data/TinyPlayerData.h"
#include "crusher/configs/CrusherUpgradesConfig.h"
#include "crusher/status/CrusherLevelRecord.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

#include <climits>

namespace {

using namespace Engine;
using namespace Infrastructure;
using Data = TinyPlayerData;
using TinyPlayerDataTest = Testing::EngineTest;

TEST_F(TinyPlayerDataTest, TheLevelIndexIsStoredLessTheSkippedEntries) {
    Data::SetAdditionalTerm(2);
    Data::SetCurrentLevelIndex(7);
    // Stored as 7 - 2 = 5, with the term added back on reading. The key must stay spelled as it
    // is, or saved progress would not be found.
    EXPECT_EQ(Prefs::GetInt("CurrenLevelIndex"), 5);
    EXPECT_EQ(Data::CurrentLevelIndex(), 7);

    // An index smaller than the term makes the difference negative, and it must still read back as
    // 1.
    Data::SetCurrentLevelIndex(1);
    EXPECT_EQ(Data::CurrentLevelIndex(), 1);
}

TEST_F(TinyPlayerDataTest, EachWayToTheCoinsRaisesOnlyItsOwnEvent) {
    std::string heard;
    Data::OnCurrencyChanged.Add(&owner, [&](int coins) { heard += fmt::format("coins {}, ", coins); });
    Data::OnAnyCurrencyChanged.Add(&owner, [&](CurrencyType, int value) { heard += fmt::format("any {}", value); });
    Data::SetCoins(100);
    Data::AddCoins(50);
    Data::AddCurrency(CurrencyType::Coins, 50);
    // All three calls change one balance, 100, 150, 200. Setting it is silent, AddCoins raises the
    // coin event alone, and AddCurrency only the general one.
    EXPECT_EQ(heard, "coins 150, any 200");
}

TEST_F(TinyPlayerDataTest, BalancesNeitherOverflowNorGoNegative) {
    Data::AddCoins(INT_MAX);
    Data::AddCoins(1);
    EXPECT_EQ(Data::Coins(), INT_MAX);

    Data::AddCurrency(CurrencyType::Bones, -5);
    // The debt of five is not kept: the balance stops at 0, so adding 3 gives 3 and not -2.
    Data::AddCurrency(CurrencyType::Bones, 3);
    EXPECT_EQ(Prefs::GetInt("Bones"), 3);
}

TEST_F(TinyPlayerDataTest, AbsurdSavedValuesReadAsUsableOnes) {
    // Written past the setters, as a damaged save would be. The index and its term would overflow
    // an int if simply added.
    Prefs::SetInt("CurrenLevelIndex", INT_MAX);
    Prefs::SetInt("AdditionalTerm", INT_MAX);
    Prefs::SetInt("DamageUpgradesCount", 0);
    Prefs::SetInt("CrusherCoins", INT_MIN);
    Prefs::SetString("LevelLeftToNextStyle", "soon");
    Prefs::SetInt("UpgradeLevel_Speed", INT_MAX);
    Prefs::SetInt("UpgradeLevel_Capacity", -7);

    EXPECT_EQ(Data::CurrentLevelIndex(), Data::MaxCount);
    EXPECT_EQ(Data::DamageUpgradesCount(), 1);
    EXPECT_EQ(Data::GetCurrency(CurrencyType::CrusherCoins), 0);
    // A text stored where a number is expected reads as the default of 5.
    EXPECT_EQ(Data::LevelLeftToNextStyle(), 5);
    EXPECT_EQ(Data::GetLevel(CrusherUpgrades::Speed),
              Configs::CrusherUpgradesConfig::GetSetting(CrusherUpgrades::Speed).MaxLevel);
    EXPECT_EQ(Data::GetLevel(CrusherUpgrades::Capacity), 0);
}

TEST_F(TinyPlayerDataTest, AnUpgradeIsPricedByItsLevelAndAtAHundredPastTheList) {
    PlayerUpgradeableSetting setting;
    setting.Type = CrusherUpgrades::RecoveryRate;
    setting.Prices = {10, 20};
    // The level is an index into the prices: 1 gives the second, 20, and 2 is past the end. It is
    // stored under a key made from the type.
    setting.SetCurrentLevel(1);
    EXPECT_EQ(setting.Price(), 20);
    setting.SetCurrentLevel(2);
    EXPECT_EQ(setting.Price(), 100);
    EXPECT_EQ(Prefs::GetInt("UpgradeLevel_RecoveryRate"), 2);
}

TEST_F(TinyPlayerDataTest, EachBuildingRegrowsItsShareOfTheArena) {
    EXPECT_EQ(Data::GetPercentOfSpawnedEnemies(), 0);

    Crusher::CrusherLevelRecord record{.LevelIndex = 0,
                                       .AliveCount = {0, 0},
                                       .BuildingStates = {{}, {}},
                                       .SpawnedCount = {0, 0},
                                       .SpawnEnemiesDuration = {10, 20}};
    record.Write();
    Clock::Advance(15);
    // After 15 s the first building has had its full 10 s and counts as 1, the second 15 / 20 =
    // 0.75. The mean is 0.875.
    EXPECT_FLOAT_EQ(Data::GetPercentOfSpawnedEnemies(), 0.875f);

    record.SpawnEnemiesDuration = {0, 20};
    // Writing the record restarts its time, so the second building is back at 0.
    record.Write();
    EXPECT_EQ(Data::GetPercentOfSpawnedEnemies(), 0) << "an arena that has been eaten bare";

    record.AliveCount = {1, 0};
    record.Write();
    // With one alive, the building without a duration counts as full, and the mean with the
    // other's 0 is 0.5. With none alive, as above, it counts as empty.
    EXPECT_FLOAT_EQ(Data::GetPercentOfSpawnedEnemies(), 0.5f) << "no time at all over no duration";
}

} // namespace
