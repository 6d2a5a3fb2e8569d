#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "playtest/game/Thumb.h"

#include <set>
#include <string>
#include <vector>

namespace Playtest {

class Session;
struct PressableButton;

struct PlayOptions {
    /// How many levels to win, or with `holdsStraight` how many runs to play.
    int count = 0;
    bool takesVideos = false;
    bool holdsStraight = false;
};

/// What the autopilots of both modes share: the round of menu, run and result, and the way through whatever covers
/// the game. It may look at the scene, but acts only through the finger. Buttons are known by their names:
///
/// - "Multiply" and "Video..." cost a rewarded video;
/// - "Upgrade..." buy something, and can be pressed only while that can be afforded;
/// - "AcceptConsent", "Wear", "Slot...", "NextArena", "Restart", "NoThanks" and "Close..." lead on.
class Pilot : public Engine::Object {
public:
    /// Appends a record of each run to `runs`.
    Pilot(Session& session, const PlayOptions& options, Engine::Json& runs);

    /// Ends at a main menu. Throws CommandError when it finds no way on, or has lost one level three times.
    void Play();

protected:
    /// Presses one button that buys or leads on, or sits out an ad. False when there is nothing of the kind.
    bool PressOn();
    /// Lifts the finger, and gives the game a moment unless there is something to press.
    void Idle();
    void Step(int frames = 1);
    /// Says that the run is getting somewhere, lest it be taken for stuck.
    void NoteProgress() { _framesWithoutProgress = 0; }
    /// Returns the run's record, for more fields.
    Engine::Json& RecordRun(int level, bool isWon);
    /// How often the level in play has been lost.
    int Losses() const { return _losses; }
    [[noreturn]] void Fail(std::string_view problem) const;

    Session& _session;
    const PlayOptions _options;
    Thumb _thumb;

private:
    /// Called once a run is under way, before its first PlayFrame.
    virtual void BeginRun() = 0;
    /// Steps the run by a frame or more, and calls RecordRun when it is decided.
    virtual void PlayFrame() = 0;

    void LeaveMenu();
    bool SitOutAd();
    bool TakeVideo(const std::vector<PressableButton>& buttons);
    bool Buy(const std::vector<PressableButton>& buttons);
    void Tap(const std::string& name);

    Engine::Json& _runs;
    int _done = 0;
    int _losses = 0;
    int _runFrames = 0;
    int _framesWithoutProgress = 0;
    /// Since the last run began. Some offers come back at once, and would be taken for ever.
    std::set<std::string> _takenVideos;
    /// Likewise, the buttons that looked as if they would buy something and did not.
    std::set<std::string> _refusedPurchases;
    std::string _lastPurchase;
};

} // namespace Playtest
