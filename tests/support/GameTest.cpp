/*
 * Drives a whole game session from a test. Presets and content changes are only queued as actions;
 * `Start` hands them to the session as its prepare step, so they must be queued before the start
 * that needs them. From then on the test steps frames, sends playtest commands and waits for
 * states, panels or buttons. Waits and commands that fail throw, which ends the test at that
 * point. The save folder belongs to the fixture, so progress carries over from one start to the
 * next.
 */
#include "support/GameTest.h"

#include "device/local/HouseAdCard.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/LevelsMangerService.h"
#include "levels/level/LevelController.h"
#include "playtest/game/GameStatus.h"
#include "playtest/game/Thumb.h"

namespace Testing {

using namespace Engine;

namespace {

/// Enough for the next level to be preloaded, as it is in any real run.
constexpr int ShortestRunFrames = 10;

// Recurses while both sides are objects: `{"a": {"x": 1, "y": 2}}` patched with `{"a": {"y": 3}}`
// gives `{"a": {"x": 1, "y": 3}}`. Arrays are replaced whole, so a patch has to list each element
// it wants to keep.
void Merge(Json& target, const Json& patch) {
    if (!target.IsObject() || !patch.IsObject()) {
        target = patch;
        return;
    }
    for (const Json::Member& member : patch.Members()) {
        Merge(target.At(member.key), member.value);
    }
}

LevelElements::LevelController& CurrentLevel() {
    return *Infrastructure::Resolve<Infrastructure::LevelsMangerService>().CurrentLevelController();
}

} // namespace

GameTest::GameTest() {
    // Queued first, and presets run in order, so a test's own preset of this key comes later and
    // wins.
    Preset("TessivarGDPR", 1);
}

void GameTest::Preset(const std::string& key, int value) {
    _presets.emplace_back([key, value] { Prefs::SetInt(key, value); });
}

void GameTest::Preset(const std::string& key, const std::string& value) {
    _presets.emplace_back([key, value] { Prefs::SetString(key, value); });
}

void GameTest::Provide(const std::string& path, const std::string& json) {
    _contentChanges.emplace_back([path, json] { Assets::Provide(path + ".json", json); });
}

void GameTest::Patch(const std::string& path, const std::string& json) {
    // The patch is parsed here, but the asset is read only when a game starts.
    _contentChanges.emplace_back([path, patch = Json::Parse(json).value()] {
        Json patched = Assets::ReadJson(path);
        Merge(patched, patch);
        Assets::Provide(path + ".json", patched.ToString());
    });
}

// With the default length of 30 the road is 30 / 10 = 3 pieces, set 10 apart, and the finish
// stands at z = 30. The doubled braces are literal ones to `fmt`, and the comma before `elements`
// is left out when there are none.
void GameTest::UseLevel(const std::string& elements, int length, const std::string& finish) {
    Provide("Test/Level", fmt::format(R"({{"template": "Prefabs/Road/LevelBase", "children": [
        {{"template": "Prefabs/Road/Straight", "repeat": {{"count": {}, "step": [0, 0, 10]}}}},
        {{"template": "{}", "position": [0, 0, {}]}}{}{}]}})",
                                      length / 10, finish, length, elements.empty() ? "" : ",", elements));
    // With no base levels and a single looping one, each index leads to the test level.
    Patch("Configs/BaseLevels", R"({"levels": []})");
    Patch("Configs/LoopLevels", R"({"levels": ["Test/Level"]})");
}

void GameTest::Start(const std::string& scene) {
    // The old session has to be gone before the next is built. Assigning over `_session` alone
    // would construct the new one while the old one still lived.
    Quit();
    const auto prepare = [this] {
        // The exchange empties the list, so a relaunch does not overwrite what the game has saved
        // since. Content changes stay queued and are applied at each start.
        for (const Action& preset : std::exchange(_presets, {})) {
            preset();
        }
        for (const Action& change : _contentChanges) {
            change();
        }
    };
    const RuntimeOptions runtime{.contentDirectory = ContentDirectory(),
                                 .saveDirectory = saveDirectory.Path(),
                                 .seed = 1,
                                 .simulatedClock = DateTime{2026, 1, 31, 12}};
    _session = std::make_unique<Playtest::Session>(
        Playtest::SessionOptions{.runtime = runtime, .scene = scene, .phoneFails = _phoneFails, .prepare = prepare});
}

void GameTest::Launch(const std::string& scene) {
    Start(scene);
    Await([this] { return StateName().ends_with("MainMenuState"); }, "the main menu");
}

Json GameTest::Run(const std::string& command) {
    Json answer = _session->Execute(command);
    if (!answer["ok"].AsBool()) {
        throw std::runtime_error(command + ": " + answer.ToString());
    }
    return answer;
}

std::string GameTest::StateName() const {
    return Playtest::CurrentStateName();
}

std::vector<Json> GameTest::TakeCalls(const std::string& name) {
    // The command hands over the calls of all names, and the others are dropped here. A second
    // `TakeCalls` for another name therefore sees only what came after this one.
    std::vector<Json> calls = Run("calls")["calls"].Items();
    std::erase_if(calls, [&](const Json& call) { return call["name"].AsString() != name; });
    return calls;
}

void GameTest::StepSeconds(float seconds) {
    Step(Math::RoundToInt(seconds / Time::FrameLength));
}

bool GameTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    return _session->StepUntil(condition, maxFrames);
}

void GameTest::Await(const std::function<bool()>& condition, const std::string& what) {
    if (!StepUntil(condition)) {
        throw std::runtime_error("waited in vain for " + what + ": " + State().ToString());
    }
}

void GameTest::WaitForState(const std::string& name) {
    Await([&] { return StateName() == name; }, name);
}

void GameTest::WaitForPanel(const std::string& name) {
    Await([&] { return Panel() == name; }, name);
}

void GameTest::Tap(const std::string& name) {
    Await([&] { return _session->CanPress(name); }, "the button " + name);
    _session->Tap(name);
}

void GameTest::WatchAd() {
    // The ad is looked up anew on each check, because it may not be on screen yet when the wait
    // begins.
    const auto hasFinished = [] {
        const auto* ad = Scenes::Find<Device::HouseAdCard>();
        return ad && ad->IsFinished();
    };
    Await(hasFinished, "the end of an ad");
    Tap("CloseAd");
}

void GameTest::Hold() {
    // The press is tried again each frame until the touch area takes it. The extra step lets the
    // game react to it.
    Await([] { return Playtest::Thumb().PressTouchArea(); }, "the touch area");
    Step();
}

// A run already under way is left as it is. Otherwise the finger goes down and up again, and the
// run gets its first ten frames.
void GameTest::EnsureRun() {
    if (StateName() != "GameplayState") {
        Hold();
        Run("up");
        Step(ShortestRunFrames);
    }
}

void GameTest::WinRun() {
    EnsureRun();
    // Triggers the end on the level itself, so the runner need not cover the road.
    CurrentLevel().TriggerLevelFinished();
}

void GameTest::LoseRun() {
    EnsureRun();
    CurrentLevel().OnPlayerDied.Raise();
}

} // namespace Testing
