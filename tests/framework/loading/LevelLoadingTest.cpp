/*
 * Checks which level and style the game loads as wins, losses and restarts go by, including lists
 * with empty, null or unloadable entries and saves out of range. Each test writes its lists,
 * config or save values, launches, and then moves on by winning and entering the load state again.
 * The name of the loaded level and the index of the shown style tell what was chosen.
 */
#include "engine/storage/Prefs.h"
#include "framework/configs/GameConfig.h"
#include "framework/configs/StyleConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/LevelsMangerService.h"
#include "framework/loading/ResourcesService.h"
#include "framework/loading/StyleService.h"
#include "framework/startup/GameBootstrapper.h"
#include "framework/states/LoadGameState.h"
#include "levels/level/LevelController.h"
#include "support/GameTest.h"

namespace {

using namespace Engine;
using namespace Infrastructure;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelLoading : public Testing::GameTest {
protected:
    // The three levels share one template and differ only in name, so the name alone tells which
    // entry was loaded.
    LevelLoading() {
        UseLevel();
        for (const char* name : {"A", "B", "C"}) {
            Provide(name, fmt::format(R"({{"template": "Test/Level", "name": "{}"}})", name));
        }
    }

    // Takes the raw JSON items without the brackets, so that a list can hold null or an empty
    // string as well as names.
    void UseLists(const std::string& base, const std::string& loop) {
        Patch("Configs/BaseLevels", R"({"levels": [)" + base + "]}");
        Patch("Configs/LoopLevels", R"({"levels": [)" + loop + "]}");
    }

    static std::string LevelName() { return Resolve<LevelsMangerService>().CurrentLevelController()->Host().Name(); }
    // Enters the load state within the running game, whereas Launch starts it anew from the save.
    static void Reload() { GameBootstrapper::Instance->GameStateMachine().EnterState<LoadGameState>(); }

    /// The place in the collection of the style that is shown.
    static std::ptrdiff_t StyleIndex() {
        // Styles are matched by asset path; one that is not in the collection gives its size, an
        // index past the end.
        const auto& styles = Resolve<ResourcesService>().GameConfig().StyleConfig.Styles;
        return std::ranges::find(styles, Resolve<StyleService>().Style().Path(), &AssetReference::path) -
               styles.begin();
    }

    void WinAndReload() {
        WinRun();
        Reload();
    }
};

TEST_F(LevelLoading, GoesThroughTheBaseListThenRoundTheLoopByTheWholeIndex) {
    // The loss keeps A. The four wins then lead to indices 1 to 4, and the loop of two is entered
    // by the whole index: 1 % 2 picks C, 2 % 2 picks B, and so on. Counting from the end of the
    // base list would start with B.
    UseLists(R"("A")", R"("B", "C")");
    Launch();
    LoseRun();
    Reload();
    std::string played = LevelName();
    for (int i = 0; i < 4; ++i) {
        WinAndReload();
        played += LevelName();
    }
    EXPECT_EQ(played, "ACBCB");
}

TEST_F(LevelLoading, SkipsEmptyEntriesForGood) {
    UseLists(R"("", null, "C")", R"("A")");
    Launch();
    EXPECT_EQ(LevelName(), "C");
    // Two entries were passed over to reach C, and that number is saved.
    EXPECT_EQ(Prefs::GetInt("AdditionalTerm"), 2);

    WinAndReload();
    // The new launch has to use the saved skips and not count them again: the index is 3, past two
    // empty entries and C.
    Launch();
    EXPECT_EQ(LevelName(), "A");
    EXPECT_EQ(TinyPlayerData::CurrentLevelIndex(), 3);
}

TEST_F(LevelLoading, OnlyEmptyEntriesAreAnErrorThatLeavesTheSaveAlone) {
    UseLists(R"("")", R"("", "")");
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<ContentError>(HasSubstr("is empty")));
    log.TakeErrors();

    UseLists(R"("A", "B")", R"("C")");
    Launch();
    // Had the failed start saved a skip, this launch would begin with B.
    EXPECT_EQ(LevelName(), "A");
}

TEST_F(LevelLoading, PlaysTheSameTemplateAgainWhenTheNextDoesNotLoad) {
    UseLists(R"("A", "Missing")", R"("B")");
    Launch();
    WinAndReload();
    // The win has moved the index to Missing, but A, the last template that loaded, is played
    // again.
    EXPECT_EQ(LevelName(), "A");
    EXPECT_GT(log.Count("Level prefab is not loaded"), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Missing"), "[LevelService] Next level prefab is null!"));

    // The index goes on counting meanwhile: the second win passes the base list of two and reaches
    // the loop.
    WinAndReload();
    EXPECT_EQ(LevelName(), "B");
}

TEST_F(LevelLoading, DebugModeStaysOnItsLevel) {
    PatchConfig(R"({"isDebugMode": true, "debugLevel": "B"})");
    Launch();
    WinAndReload();
    EXPECT_EQ(LevelName(), "B");
    // In debug mode a win changes neither the index nor the style countdown.
    EXPECT_EQ(TinyPlayerData::CurrentLevelIndex(), 0);
    EXPECT_EQ(TinyPlayerData::LevelLeftToNextStyle(), 5);
}

TEST_F(LevelLoading, TheStyleChangesWhenItsCountdownEndsAndWrapsRound) {
    PatchConfig(R"({"styleConfig": {"styles": ["Styles/Meadow", "Styles/Desert"], "levelsToNextStyle": 2}})");
    // With 1 left, the first win shows style 1 and restarts the countdown at 2. The second win
    // only brings it down to 1, and the third ends it and wraps round to style 0.
    Preset("LevelLeftToNextStyle", 1);
    Launch();
    std::vector<std::ptrdiff_t> shown{StyleIndex()};
    for (int i = 0; i < 3; ++i) {
        WinAndReload();
        shown.push_back(StyleIndex());
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 1, 0));
}

TEST_F(LevelLoading, AStyleOrCountdownOutOfRangeFallsBack) {
    Preset("CurrentStyleID", 99);
    Preset("LevelLeftToNextStyle", 99);
    Launch();
    EXPECT_EQ(StyleIndex(), 0);
    EXPECT_EQ(TinyPlayerData::LevelLeftToNextStyle(), 5);

    // A negative countdown counts as ended: the style moves on from 0 to 1 and the countdown
    // restarts at 5.
    Preset("LevelLeftToNextStyle", -3);
    Launch();
    EXPECT_EQ(StyleIndex(), 1);
    EXPECT_EQ(TinyPlayerData::LevelLeftToNextStyle(), 5);
}

} // namespace
