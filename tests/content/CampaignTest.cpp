#include "framework/data/TinyPlayerData.h"
#include "support/GameTest.h"

#include <map>

namespace {

using Engine::Json;
using Infrastructure::TinyPlayerData;
using Campaign = Testing::GameTest;

int UpgradesBought() {
    return TinyPlayerData::LengthLevel() + TinyPlayerData::InComeLevel() + TinyPlayerData::DamageUpgradesCount() +
           TinyPlayerData::ProjectilesBirfucationUpgradesCount();
}

TEST_F(Campaign, ANewPlayerWhoWatchesNoVideoWinsKeepsBuyingAndMeetsEveryEnding) {
    constexpr int Levels = 15;
    Launch();

    std::map<std::string, int> firstLevelWith;
    int lastPurchase = 0;
    for (int level = 1; level <= Levels; ++level) {
        SCOPED_TRACE(level);
        const int bought = UpgradesBought();
        const Json runs = Run("play 1")["runs"];
        ASSERT_EQ(runs.Items().size(), 1u) << "it took more than one attempt: " << runs.ToString();
        firstLevelWith.try_emplace(runs.Items()[0]["ending"].AsString(), level);
        if (UpgradesBought() > bought) {
            lastPurchase = level;
        }
        EXPECT_LE(level - lastPurchase, 1) << "two levels in a row with nothing to buy";
    }

    for (const char* ending : {"column", "pillar", "chest", "boss"}) {
        EXPECT_TRUE(firstLevelWith.contains(ending)) << ending;
    }
    // Both are something to work towards.
    EXPECT_GT(firstLevelWith["chest"], 5);
    EXPECT_GT(firstLevelWith["boss"], 5);
}

} // namespace
