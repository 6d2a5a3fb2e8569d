/*
 * Plays the shipped campaign through the game's own commands to check its balance. The first test
 * plays the opening levels with steering, then replays them straight from the recorded length and
 * compares the results. The second goes through the menus of the base and loop levels and counts
 * those where a bought length also makes an enemy grow.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "framework/data/TinyPlayerData.h"
#include "snake/enemy/SnakeEnemy.h"
#include "snake/level/SnakeLevel.h"
#include "support/GameTest.h"

#include <fmt/ranges.h>

#include <map>

namespace {

using Engine::Json;
using Infrastructure::TinyPlayerData;
using Campaign = Testing::GameTest;

// What a straight replay needs from a steered run: the length to start with and the result to
// compare against.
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
    // Zero makes level 1 without a purchase acceptable, as 1 - 0 is 1; a second level without one
    // gives 2 and fails.
    int lastPurchase = 0;
    std::vector<SteeredRun> steered;
    for (int level = 1; level <= Levels; ++level) {
        SCOPED_TRACE(level);
        // Taken before the play, since the purchases happen within it.
        const int bought = UpgradesBought();
        const Json runs = Run("play 1")["runs"];
        ASSERT_EQ(runs.Items().size(), 1u) << "it took more than one attempt: " << runs.ToString();
        // try_emplace keeps the first level on which an ending appeared; later ones do not replace
        // it.
        firstLevelWith.try_emplace(runs.Items()[0]["ending"].AsString(), level);
        // Read after the play, so a length bought during it is included.
        steered.push_back({TinyPlayerData::LengthLevel(), runs.Items()[0]["finishLevel"].AsNumber()});
        if (UpgradesBought() > bought) {
            lastPurchase = level;
        }
        EXPECT_LE(level - lastPurchase, 1) << "two levels in a row with nothing to buy";
    }

    // This has to come before the lookups below, because indexing the map adds a missing ending
    // with level 0.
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
        // The stored index counts from zero, so index 0 replays level 1.
        Preset("CurrenLevelIndex", index);
        Preset("LengthLevel", steered[index].lengthLevel);
        // Without coins the replay cannot start by buying its way ahead of the steered run.
        Preset("Coins", 0);
        Launch();
        const Json run = Run("play 1 straight")["runs"].Items().at(0);
        if (run["won"].AsBool()) {
            steeredTotal += steered[index].finishLevel;
            straightTotal += run["finishLevel"].AsNumber();
        }
    }
    // The comparison is strict, so if every straight run were lost, 0 > 0 would fail instead of
    // passing on no evidence.
    EXPECT_GT(steeredTotal, 2.0 * straightTotal);
}

// Adds up both lists; the main config holds the path of each list, not the levels themselves.
int LevelCount() {
    const Json config = Engine::Assets::ReadJson("Configs/GameConfig");
    int count = 0;
    for (const char* key : {"baseLevels", "loopLevels"}) {
        count += static_cast<int>(Engine::Assets::ReadJson(config[key].AsString())["levels"].Items().size());
    }
    return count;
}

// Without them every meal shrinks beside a player who buys length, until the loop levels hold no match for it.
TEST_F(Campaign, SomeMealsKeepUpWithALengthBoughtInTheMenu) {
    Launch();
    const int levels = LevelCount();
    std::vector<int> levelsInStep;
    // The first level's menu offers no upgrades.
    for (int index = 1; index < levels; ++index) {
        SCOPED_TRACE(index);
        Preset("CurrenLevelIndex", index);
        // The presets go in before Launch, so each level opens with the same length and with coins
        // for the purchase.
        Preset("LengthLevel", 4);
        Preset("Coins", 1000);
        Launch();
        const std::vector<Snake::SnakeEnemy*> enemies = Engine::Scenes::FindAll<Snake::SnakeEnemy>();
        std::vector<int> before;
        for (const Snake::SnakeEnemy* enemy : enemies) {
            // Levels are read before the tap and matched by position afterwards, so the enemy list
            // must not be fetched again in between.
            before.push_back(enemy->Controller().Level().CurrentSnakeLevel());
        }
        Tap("UpgradeLength");
        StepSeconds(2.0f);

        int grown = 0;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const int growth = enemies[i]->Controller().Level().CurrentSnakeLevel() - before[i];
            // One purchase may raise an enemy by one level at most, and not lower it.
            EXPECT_TRUE(growth == 0 || growth == 1) << growth;
            grown += growth;
        }
        if (grown > 0) {
            // Stored counting from one, so the failure message shows level numbers rather than
            // indices.
            levelsInStep.push_back(index + 1);
        }
    }
    EXPECT_GE(levelsInStep.size(), 3u) << fmt::format("{}", fmt::join(levelsInStep, ", "));
}

} // namespace
