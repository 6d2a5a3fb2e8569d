/*
 * Lets the autopilot play through the `play` command and checks the JSON that it answers with:
 * wins, final levels, endings and giving up. `runs` holds one item for each attempt, so `play 1`
 * can answer with three when a level is lost again and again.
 */
#include "support/GameTest.h"

namespace {

using Engine::Json;
using Autopilot = Testing::GameTest;

TEST_F(Autopilot, WinsThreeLevelsOfANewSave) {
    Preset("TessivarGDPR", 0);
    Start();
    const Json runs = Run("play 3")["runs"];
    EXPECT_EQ(runs.Items().size(), 3u) << runs.ToString();
    EXPECT_EQ(StateName(), "MainMenuState");
    const Json before = State();

    Launch();
    EXPECT_EQ(State()["level"].AsNumber(), 3);
    EXPECT_EQ(State()["coins"].AsNumber(), before["coins"].AsNumber());
}

TEST_F(Autopilot, SteersRoundHarmAndThroughTheBetterGateUnlessToldToHoldStraight) {
    UseLevel(R"({"template": "Prefabs/Road/GateSubtract", "position": [-0.5, 0, 12]},
                {"template": "Prefabs/Road/GateAdd", "position": [-1.5, 0, 24], "ScaleTrigger": {"level": 9}},
                {"template": "Prefabs/Road/GateMultiply", "position": [1.5, 0, 24], "ScaleTrigger": {"level": 3}})",
             40);
    Launch();
    EXPECT_FALSE(Run("play 1 straight")["runs"].Items().at(0)["won"].AsBool());

    // From level 1 the add gate gives 1 + 9 = 10 and the multiply gate 1 * 3 = 3, so a 10 means
    // that the subtract gate was avoided and the better gate taken.
    EXPECT_EQ(Run("play 1")["runs"].Items().at(0)["finishLevel"].AsNumber(), 10);
}

TEST_F(Autopilot, TellsTheFourEndingsApart) {
    struct Case {
        const char* finish;
        int upgrades;
        const char* ending;
    };
    // Without upgrades a run ends at a column or pillar; with 100 of both it gets to the chest or
    // boss.
    for (const Case& each : {Case{"Columns", 0, "column"}, Case{"Columns", 100, "chest"}, Case{"Pillars", 0, "pillar"},
                             Case{"Pillars", 100, "boss"}}) {
        UseLevel("", 10, std::string("Prefabs/Finishes/") + each.finish);
        Preset("LengthLevel", each.upgrades);
        Preset("DamageUpgradesCount", each.upgrades);
        Launch();
        EXPECT_EQ(Run("play 1")["runs"].Items().at(0)["ending"].AsString(), each.ending);
    }
}

TEST_F(Autopilot, GivesUpOnALevelLostThreeTimes) {
    // Widened four times, the gate leaves no way round it, so every attempt is lost.
    UseLevel(R"({"template": "Prefabs/Road/GateSubtract", "position": [0, 0, 5], "scale": [4, 1, 1]})");
    Launch();
    const Json answer = Game().Execute("play 1");
    EXPECT_THAT(answer["error"].AsString(), testing::StartsWith("lost one level three times"));
    EXPECT_EQ(answer["runs"].Items().size(), 3u);
}

} // namespace
