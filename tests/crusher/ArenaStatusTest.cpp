/*
 * Checks how an arena's progress survives from one launch to the next. A test presets a saved
 * record, or plays until one is written, then launches the game and reads the live status, the
 * scene or the popups. The clock starts at noon, so the time put into a record decides how long
 * the arena was left alone. The arena and the presets are set before the launch, since restoring
 * happens while the game starts.
 */
#include "crusher/ArenaTest.h"

#include "crusher/level/CrusherNextLevelPoint.h"
#include "crusher/spawners/CrusherEnemySpawnBuilding.h"
#include "engine/storage/Prefs.h"
#include "framework/data/TinyPlayerData.h"

namespace Testing {

using namespace Crusher;
using namespace Engine;
using namespace Infrastructure;

namespace {

const std::string Key(CrusherLevelRecord::Key);

/// A record of HouseAndYard, saved at this time of the day on whose noon the tests start.
std::string Record(const std::string& counts, int hour, int minute = 0, int second = 0) {
    // Doubled braces are fmt escapes for single ones. The counts go in as ready JSON fields, which
    // lets a case supply lists of the wrong length.
    return fmt::format(R"({{"LevelIndex":0,{},"SpawnEnemiesDuration":[-2.0],"Year":2026,"Month":1,"Day":31,)"
                       R"("Hour":{},"Minute":{},"Second":{}}})",
                       counts, hour, minute, second);
}

std::string Counts(int inHouse, int inYard, int spawned, int state = 0) {
    return fmt::format(R"("AliveCount":[{},{}],"BuildingStates":[{}],"SpawnedCount":[{}])", inHouse, inYard, state,
                       spawned);
}

} // namespace

using ArenaStatusTest = ArenaTest;

TEST_F(ArenaStatusTest, RestoresWithWhatWasProducedMeanwhileOrStartsAfresh) {
    struct Case {
        const char* name;
        std::string record;
        std::vector<int> alive;
        int spawned;
    };
    // The outcome for each of the last eight cases, whose records are refused: the house has its
    // one start stickman, which does not count as spawned. Refusals include 4 stickmen in the
    // yard's 3 places, 7 spawned against a quota of 6, and 4 + 3 alive when 1 start and 1 spawned
    // make only 2.
    const std::vector<int> fresh{1, 0};
    // A stickman takes 2 seconds, so three are due between 11:59:54 and noon: two raise the yard
    // from 1 to its limit of 3, the third stays in the house, and the spawned count goes from 1 to
    // 4. After 11 hours with 4 spawned, the quota still allows only two more. A record from later
    // than noon gains nothing.
    const Case cases[] = {
        {"shorter than a delay", Record(Counts(2, 1, 2), 11, 59, 59), {2, 1}, 2},
        {"the zone fills first", Record(Counts(0, 1, 1), 11, 59, 54), {1, 3}, 4},
        {"up to the quota", Record(Counts(0, 0, 4), 1), {0, 2}, 6},
        {"clock set back", Record(Counts(2, 1, 2), 23), {2, 1}, 2},
        {"cut short", Record(Counts(2, 1, 2), 1).substr(0, 60), fresh, 0},
        {"no such hour", Record(Counts(2, 1, 2), 25), fresh, 0},
        {"negative", Record(Counts(-1, 1, 2), 1), fresh, 0},
        {"more than the places", Record(Counts(0, 4, 5), 1), fresh, 0},
        {"more than the quota", Record(Counts(0, 0, 7), 1), fresh, 0},
        {"more alive than ever made", Record(Counts(4, 3, 1), 1), fresh, 0},
        {"destroyed too early", Record(Counts(0, 0, 2, 2), 1), fresh, 0},
        {"another arena's", Record(R"("AliveCount":[1],"BuildingStates":[0],"SpawnedCount":[2])", 1), fresh, 0},
    };
    UseArena(HouseAndYard);
    Preset("CrusherCoins", 70);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Preset(Key, each.record);
        Launch("Malvero");
        EXPECT_EQ(Status().AliveCount, each.alive);
        EXPECT_EQ(Status().SpawnedCount, std::vector{each.spawned});
        EXPECT_EQ(std::ssize(Level().Enemies), each.alive[0] + each.alive[1]);
        EXPECT_FALSE(Level().NextLevelPoint()->IsShown());
        EXPECT_EQ(TinyPlayerData::GetCurrency(CurrencyType::CrusherCoins), 70);
    }
}

TEST_F(ArenaStatusTest, SavesInTheAgreedFormat) {
    UseArena(HouseAndYard);
    Launch("Malvero");
    ASSERT_TRUE(StepUntil([] { return Status().SpawnedCount[0] == 1; }));
    const Json saved = Json::Parse(Prefs::GetString(Key)).value();
    // The wait ends at the first spawn, 2 seconds past noon: the start stickman and the new one
    // are both alive, but only one counts as spawned.
    const Json expected = Json::Parse(R"({"LevelIndex":0,"AliveCount":[2,0],"BuildingStates":[0],"SpawnedCount":[1],
        "SpawnEnemiesDuration":[4.0],"Year":2026,"Month":1,"Day":31,"Hour":12,"Minute":0,"Second":2})")
                              .value();
    // Both sides are written out by the same ToString, so the line break in the literal makes no
    // difference.
    EXPECT_EQ(saved.ToString(), expected.ToString());
}

TEST_F(ArenaStatusTest, ADestroyedBuildingComesBackSunkAndPaysNothing) {
    UseArena(HouseAndYard);
    // State 2 is accepted here because all 6 were spawned. Two stickmen still live in the yard,
    // and the next level point must show all the same.
    Preset(Key, Record(Counts(0, 2, 6, 2), 1));
    Launch("Malvero");
    StepSeconds(3);
    EXPECT_FLOAT_EQ(Level().SpawnBuildings[0]->Host().Find("Ruin")->LocalPosition().y, -2.0f);
    EXPECT_TRUE(Level().NextLevelPoint()->IsShown());
    // A collapse seen live pays 50 coins; restoring one must not pay them again.
    EXPECT_EQ(TinyPlayerData::Coins(), 0);
}

TEST_F(ArenaStatusTest, TheRunnersMenuInvitesBackOnceTheArenaHasRegrown) {
    UseArena(HouseAndYard);
    Preset("CurrenLevelIndex", 8);
    Preset("IsEnterMetaTutorialShowed", 1);
    // Eleven hours are ample for the 5 stickmen still missing from the quota, so the arena counts
    // as regrown.
    Preset(Key, Record(Counts(0, 0, 1), 1));
    Launch();
    ASSERT_TRUE(StepUntil([&] { return IsPopupShown("MEN_REGENERATED"); }));
    StepSeconds(1);
    EXPECT_FALSE(Game().CanPress("CloseRegenerated"));
    Tap("EnterArena");
    WaitForState("CrusherMainMenuState");
    EXPECT_EQ(Status().SpawnedCount, std::vector{6});
}

TEST_F(ArenaStatusTest, AnInvitationCutShortByARunComesAtTheNextMenu) {
    UseArena(HouseAndYard);
    Preset("CurrenLevelIndex", 8);
    Preset("IsEnterMetaTutorialShowed", 1);
    Preset(Key, Record(Counts(0, 0, 1), 1));
    Launch();
    // Taken before the run starts, to prove below that an invitation nobody saw is not noted as
    // shown.
    const int lastShown = TinyPlayerData::LastLevelPopupShowed();
    Hold();
    StepSeconds(2);
    EXPECT_EQ(StateName(), "GameplayState");
    EXPECT_FALSE(IsPopupShown("MEN_REGENERATED"));
    EXPECT_EQ(TinyPlayerData::LastLevelPopupShowed(), lastShown);

    LoseRun();
    Tap("Restart");
    WaitForState("MainMenuState");
    ASSERT_TRUE(StepUntil([&] { return IsPopupShown("MEN_REGENERATED"); }));
    // Only now, with the popup really on screen, does the stored level move to the current index,
    // 8.
    EXPECT_EQ(TinyPlayerData::LastLevelPopupShowed(), 8);
}

} // namespace Testing
