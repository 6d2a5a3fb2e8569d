/*
 * Keeps the game going round from menu to run to result until enough runs are done. Each pass of
 * Play reads the state's name, then leaves the menu, hands over to the derived pilot's PlayFrame,
 * or looks for something to press. Frames are counted in Step, for both the run's record and the
 * limit on time without progress. RecordRun, which the derived pilot calls, moves the counts of
 * runs done and of losses that end Play.
 */
#include "playtest/game/Pilot.h"

#include "device/local/HouseAdCard.h"
#include "engine/scene/Scenes.h"
#include "framework/data/TinyPlayerData.h"
#include "playtest/Session.h"
#include "playtest/game/GameStatus.h"

#include <fmt/ranges.h>

namespace Playtest {

using namespace Engine;
using namespace Infrastructure;

namespace {

constexpr int MaxLosses = 3;
constexpr int MaxFramesWithoutProgress = 90 * 60;
/// Between two looks at the screen, and after a tap.
constexpr int ReactionFrames = 10;

/// In order of preference.
constexpr std::string_view WaysOn[] = {"AcceptConsent", "Wear", "Slot", "NextArena", "Restart", "NoThanks", "Close"};

// Both currencies go into one sum, so that Buy notices a price paid in either. The addition is
// done in 64 bits.
std::int64_t Wealth() {
    return std::int64_t{TinyPlayerData::Coins()} + TinyPlayerData::GetCurrency(CurrencyType::CrusherCoins);
}

} // namespace

Pilot::Pilot(Session& session, const PlayOptions& options, Json& runs)
    : _session(session), _options(options), _runs(runs) {}

void Pilot::Play() {
    _session.SetFocus(true);
    _thumb.Lift();
    std::string previousState;
    while (true) {
        const std::string state = CurrentStateName();
        const bool isNewState = std::exchange(previousState, state) != state;
        if (isNewState) {
            NoteProgress();
        }
        if (state.ends_with("MainMenuState")) {
            // Looked at only in the menu, so the screens after the last run are still worked
            // through before Play returns.
            if (_done >= _options.count) {
                return;
            }
            LeaveMenu();
        } else if (state.ends_with("GameplayState")) {
            if (isNewState) {
                _runFrames = 0;
                _takenVideos.clear();
                _refusedPurchases.clear();
                BeginRun();
            }
            PlayFrame();
        } else {
            Idle();
        }

        if (_losses >= MaxLosses) {
            _thumb.Lift();
            Fail("lost one level three times");
        }
        if (_framesWithoutProgress > MaxFramesWithoutProgress) {
            _thumb.Lift();
            Fail("found no way on");
        }
    }
}

void Pilot::LeaveMenu() {
    _thumb.Lift();
    Step(ReactionFrames);
    if (!PressOn() && _thumb.PressTouchArea()) {
        Step();
    }
}

void Pilot::Idle() {
    _thumb.Lift();
    if (!PressOn()) {
        Step(ReactionFrames);
    }
}

void Pilot::Step(int frames) {
    _session.Step(frames);
    _runFrames += frames;
    _framesWithoutProgress += frames;
}

// An ad comes first and keeps everything else from being pressed. Offers come before the ways on,
// which may leave the screen that shows them. True means that frames have passed, so callers need
// not step again.
bool Pilot::PressOn() {
    if (SitOutAd()) {
        return true;
    }
    const std::vector<PressableButton> buttons = _session.Buttons();
    if (Buy(buttons) || TakeVideo(buttons)) {
        return true;
    }
    for (const std::string_view way : WaysOn) {
        const auto button = std::ranges::find_if(buttons, [&](auto& each) { return each.name.starts_with(way); });
        if (button != buttons.end()) {
            Tap(button->name);
            return true;
        }
    }
    return false;
}

bool Pilot::SitOutAd() {
    const auto* ad = Scenes::Find<Device::HouseAdCard>();
    if (!ad) {
        return false;
    }
    // A video that is closed early pays nothing.
    if (ad->IsFinished() && _session.CanPress("CloseAd")) {
        Tap("CloseAd");
    } else {
        Step(ReactionFrames);
    }
    return true;
}

bool Pilot::TakeVideo(const std::vector<PressableButton>& buttons) {
    for (const PressableButton& button : buttons) {
        const bool isVideo = button.name == "Multiply" || button.name.starts_with("Video");
        // The insertion stands last in the test, so a name is marked as taken only when it is
        // about to be tapped.
        if (_options.takesVideos && isVideo && _takenVideos.insert(button.name).second) {
            Tap(button.name);
            return true;
        }
    }
    return false;
}

bool Pilot::Buy(const std::vector<PressableButton>& buttons) {
    std::vector<std::string> offers;
    for (const PressableButton& button : buttons) {
        if (button.name.starts_with("Upgrade") && !_refusedPurchases.contains(button.name)) {
            offers.push_back(button.name);
        }
    }
    if (offers.empty()) {
        return false;
    }
    // In turn, so that no upgrade takes all the money.
    const auto last = std::ranges::find(offers, _lastPurchase);
    // With offers A, B and C, B is followed by C, and C by A; a last purchase that is not on offer
    // also gives A. The end is tested first, since nothing may be read past it.
    _lastPurchase = last == offers.end() || last + 1 == offers.end() ? offers.front() : *(last + 1);

    const std::int64_t wealth = Wealth();
    Tap(_lastPurchase);
    // The price must be gone within the frames that Tap steps; a button that charges later counts
    // as refused until the next run.
    if (Wealth() < wealth) {
        NoteProgress();
    } else {
        _refusedPurchases.insert(_lastPurchase);
    }
    return true;
}

void Pilot::Tap(const std::string& name) {
    _thumb.Lift();
    _session.Tap(name);
    Step(ReactionFrames);
}

Json& Pilot::RecordRun(int level, bool isWon) {
    // When holding straight, a loss counts as a run done and the losses stay at 0, so they never
    // end Play. Otherwise loss, loss, win gives 1, 2, 0.
    _done += isWon || _options.holdsStraight ? 1 : 0;
    _losses = isWon || _options.holdsStraight ? 0 : _losses + 1;
    _runs.Push(Json().Set("level", level).Set("won", isWon).Set("frames", _runFrames));
    return _runs.Items().back();
}

void Pilot::Fail(std::string_view problem) const {
    std::vector<std::string> names;
    for (const PressableButton& button : _session.Buttons()) {
        names.push_back(button.name);
    }
    throw CommandError(fmt::format("{}; last saw {} and the buttons [{}]", problem, _session.State().ToString(),
                                   fmt::join(names, ", ")));
}

} // namespace Playtest
