#pragma once

#include "playtest/Session.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// The real game on the shipped content, without a window, driven as the playtest tool drives it:
///
///     Preset("Coins", 500);
///     PatchConfig(R"({"adsConfig": {"noThanksDelay": 0}})");
///     Launch();
///     Run("tap OpenSettings");
///
/// Services are reached with Infrastructure::Resolve. A logged error fails the test, and so does a wait that runs out.
class GameTest : public ::testing::Test {
protected:
    /// Consent has been given already; preset "TessivarGDPR" to 0 for a first start.
    GameTest();

    /// Put into the save by the next launch only.
    void Preset(const std::string& key, int value);
    void Preset(const std::string& key, const std::string& value);
    /// Stands in for an asset's JSON file in every later launch.
    void Provide(const std::string& path, const std::string& json);
    /// Changes an asset in every later launch: objects are merged key by key, anything else is replaced.
    void Patch(const std::string& path, const std::string& json);
    void PatchConfig(const std::string& json) { Patch("Configs/GameConfig", json); }
    /// Has the phone fail these answers in every later start, as `--phone-fails` does: "store,permission".
    void FailPhone(const std::string& names) { _phoneFails = Device::ParsePhoneFails(names); }
    /// Plays this level at every index: `length` of straight road (in tens) with `elements` (a list of children,
    /// without its brackets) on it, then the finish.
    void UseLevel(const std::string& elements = "", int length = 30,
                  const std::string& finish = "Prefabs/Finishes/Columns");

    /// Quits the game if it runs, and starts it on the same save. No frame is run.
    void Start(const std::string& scene = "Game");
    /// Start, and on to the main menu.
    void Launch(const std::string& scene = "Game");
    void Quit() { _session.reset(); }

    Playtest::Session& Game() const { return *_session; }
    /// Runs a playtest command, which must succeed.
    Engine::Json Run(const std::string& command);
    Engine::Json State() const { return _session->State(); }
    /// "MainMenuState"; empty while there is none.
    std::string StateName() const;
    /// "MAIN_MENU_PANEL".
    std::string Panel() const { return State()["panel"].AsString(); }
    /// The calls of this name made to the phone and to outside SDKs since the last look at any.
    std::vector<Engine::Json> TakeCalls(const std::string& name);

    void Step(int frames = 1) { _session->Step(frames); }
    void StepSeconds(float seconds);
    /// False when `condition` has not held within `maxFrames`.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 3600);
    void WaitForState(const std::string& name);
    void WaitForPanel(const std::string& name);
    /// Waits until the button can be pressed, and taps it.
    void Tap(const std::string& name);
    /// Waits for an ad, watches it to its end and closes it.
    void WatchAd();
    /// Puts the finger down on the touch area, which starts a run from the menu, and leaves it there.
    void Hold();
    /// Starts a run unless one is on, and has the runner's level report it won, or the snake drowned.
    void WinRun();
    void LoseRun();

    LogCapture log;
    /// An owner for the test's own subscriptions.
    Engine::Object owner;
    TemporaryDirectory saveDirectory;

private:
    void Await(const std::function<bool()>& condition, const std::string& what);
    void EnsureRun();

    std::vector<Engine::Action> _presets;
    std::vector<Engine::Action> _contentChanges;
    Device::PhoneFails _phoneFails;
    std::unique_ptr<Playtest::Session> _session;
};

} // namespace Testing
