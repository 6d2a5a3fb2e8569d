/*
 * Drives a playtest session over a small scene of controls and checks its answers to text
 * commands. The prepare callback provides the scene's text under the path that the name "Controls"
 * is loaded from, so no such file is needed on disk.
 */
#include "playtest/Session.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;

// Each object but Cover and Sound has one reason to be left out: it is covered, off the screen,
// locked or faded. Sound sits at the centre, x 540, so Away at 900 further right is at 1440,
// beyond a width of 1080.
constexpr const char* Scene = R"({"children": [{"name": "Ui", "Canvas": {}, "EventSystem": {}, "children": [
    {"name": "Covered", "RectTransform": {"anchor": "Top"}, "Button": {}},
    {"name": "Cover", "RectTransform": {"anchor": "Top"}, "Image": {"takesPresses": true}},
    {"name": "Away", "RectTransform": {"position": [900, 0]}, "Button": {}, "Text": {"text": "away"}},
    {"name": "Locked", "RectTransform": {"position": [0, 300]}, "Button": {"interactable": false}},
    {"name": "Faded", "CanvasGroup": {"alpha": 0}, "Text": {"text": "faded"}},
    {"name": "Sound", "RectTransform": {}, "Toggle": {}, "Text": {"text": "<color=#ff0000>ON</color>"}}]}]})";

class SessionTest : public ::testing::Test {
protected:
    std::string Run(std::string_view line) { return session.Execute(line).ToString(); }

    // Declared before the session, so it is built first and destroyed last, and captures the
    // session's whole life.
    Testing::LogCapture log;
    Playtest::Session session{{.runtime = {.contentDirectory = Testing::ContentDirectory()},
                               .scene = "Controls",
                               .prepare = [] { Assets::Provide("Scenes/Controls.json", Scene); }}};
};

TEST_F(SessionTest, SeesAndTapsOnlyWhatAPlayerCould) {
    EXPECT_EQ(Run("buttons"), R"({"ok":true,"buttons":[{"name":"Sound","x":540,"y":960}]})");
    EXPECT_EQ(Run("texts"), R"({"ok":true,"texts":["ON"]})");
    // `find` also counts what a player can't press: Covered, Away and Locked. Sound is a Toggle
    // and not among them.
    EXPECT_EQ(session.Execute("find Button")["objects"].Items().size(), 3u);

    EXPECT_EQ(Run("tap Sound"), R"({"ok":true})");
    EXPECT_TRUE(Scenes::Find<Toggle>()->IsOn());
}

TEST_F(SessionTest, ABadCommandFailsWithoutRunningAFrame) {
    for (const char* line : {"dance", "step", "step -1", "step 2x", "down 1", "down nan 1", "tap Covered", "tap Locked",
                             "focus maybe", "find Nothing", "spawn Prefabs/Nothing"}) {
        EXPECT_THAT(Run(line), testing::StartsWith(R"({"ok":false,"error":")")) << line;
    }
    // Had one of the bad commands run a frame, three steps would end beyond frame 3.
    EXPECT_EQ(session.Execute("step 3")["frame"].AsNumber(), 3);
    EXPECT_EQ(session.Execute("stats")["frames"].AsNumber(), 3);
    // Asking for `stats` starts its count again, so a second call straight away gives 0.
    EXPECT_EQ(session.Execute("stats")["frames"].AsNumber(), 0);
}

} // namespace
