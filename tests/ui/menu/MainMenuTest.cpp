/*
 * Checks which main menu controls a level index opens up, and which touches start a run. The game
 * is driven by playtest commands, and its buttons, texts and panel are read back through the same
 * session.
 */
#include "support/GameTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class MainMenuTest : public Testing::GameTest {
protected:
    MainMenuTest() {
        // Sets the arena's threshold to index 3, which the last two stages below straddle.
        PatchConfig(R"({ "openMetaLevelIndex": 3 })");
        Preset("IsEnterMetaTutorialShowed", 1);
    }

    bool CanPress(const std::string& name) {
        const Json answer = Run("buttons");
        return std::ranges::any_of(answer["buttons"].Items(),
                                   [&](const Json& button) { return button["name"].AsString() == name; });
    }
};

TEST_F(MainMenuTest, ControlsOpenUpWithTheLevels) {
    const struct {
        int level;
        bool hasShop;
        bool hasArena;
    } stages[] = {{0, false, false}, {2, true, false}, {3, true, true}};

    for (const auto& [level, hasShop, hasArena] : stages) {
        SCOPED_TRACE(level);
        // Queued for the launch that follows, so each pass starts the game anew at its own index.
        // The label counts from one: index 2 shows as 3.
        Preset("CurrenLevelIndex", level);
        Launch();
        Step();
        EXPECT_THAT(Run("texts").ToString(), ::testing::HasSubstr("关卡 " + std::to_string(level + 1)));
        EXPECT_EQ(CanPress("OpenShop"), hasShop);
        EXPECT_EQ(CanPress("ToArena"), hasArena);
    }
}

TEST_F(MainMenuTest, OnlyATouchBesideTheControlsStartsTheRun) {
    Launch();
    Tap("OpenSettings");
    // The same point is touched twice. While the settings are open it must do nothing, and once
    // they are closed it must start the run, which proves that the point itself is a valid one.
    Run("down 540 300");
    Run("up");
    StepSeconds(0.5f);
    Tap("CloseSettings");
    EXPECT_EQ(StateName(), "MainMenuState");

    Run("down 540 300");
    Step();
    EXPECT_EQ(Panel(), "GAMEPLAY_PANEL");
}

} // namespace
