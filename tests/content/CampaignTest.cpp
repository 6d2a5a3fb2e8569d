#include "framework/data/TinyPlayerData.h"
#include "support/GameTest.h"

#include <map>

namespace {

using Engine::Json;
using Infrastructure::TinyPlayerData;
using Campaign = Testing::GameTest;

struct SteeredRun {
    int lengthLevel;
    double finishLevel;
};

int UpgradesBought() {
    return TinyPlayerData::LengthLevel() + TinyPlayerData::InComeLevel() + TinyPlayerData::DamageUpgradesCount() +
           TinyPlayerData::ProjectilesBirfucationUpgradesCount();
}

TEST_F(Campaign, RewardsSteeringWithUpgradesAndEveryEndingWithoutAnyVideo) {
    constexpr int Levels = 15;
    Launch();

    std::map<std::string, int> firstLevelWith;
    int lastPurchase = 0;
    std::vector<SteeredRun> steered;
    for (int level = 1; level <= Levels; ++level) {
        SCOPED_TRACE(level);
        const int bought = UpgradesBought();
        const Json runs = Run("play 1")["runs"];
        ASSERT_EQ(runs.Items().size(), 1u) << "it took more than one attempt: " << runs.ToString();
        firstLevelWith.try_emplace(runs.Items()[0]["ending"].AsString(), level);
        steered.push_back({TinyPlayerData::LengthLevel(), runs.Items()[0]["finishLevel"].AsNumber()});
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

    // Runs that drown are left out, so that a few holes cannot make up for levels that play themselves.
    double steeredTotal = 0.0;
    double straightTotal = 0.0;
    for (int index = 0; index < Levels; ++index) {
        Preset("CurrenLevelIndex", index);
        Preset("LengthLevel", steered[index].lengthLevel);
        Preset("Coins", 0);
        Launch();
        const Json run = Run("play 1 straight")["runs"].Items().at(0);
        if (run["won"].AsBool()) {
            steeredTotal += steered[index].finishLevel;
            straightTotal += run["finishLevel"].AsNumber();
        }
    }
    EXPECT_GT(steeredTotal, 2.0 * straightTotal);
}

} // namespace
