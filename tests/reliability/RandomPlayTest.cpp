/*
 * Plays the game with seeded random input and checks after each action that no error was logged,
 * no balance is negative and every pose is finite. Monkey draws its choices from one random
 * stream, sends them to a session as text commands and records each with its answer. When the
 * random play is over, the autopilot has to be able to go on from there. The last test plays the
 * same seed twice and compares the two records.
 */
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "playtest/Session.h"
#include "reliability/LongForm.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

bool HasFinitePoses(const GameObject& object) {
    const bool isFinite = object.Position().IsFinite() && object.Forward().IsFinite() && object.LocalScale().IsFinite();
    EXPECT_TRUE(isFinite) << object.HierarchyPath();
    // Doesn't go below an object with a bad pose, since its children take their place from it and
    // would only repeat the report.
    return isFinite && std::ranges::all_of(object.Children(), [](auto* child) { return HasFinitePoses(*child); });
}

/// A careless player: random drags and taps, double taps, calls coming in, and an ad network that does as it likes.
class Monkey {
public:
    explicit Monkey(int seed) : _random(static_cast<std::uint64_t>(seed)), _session(OptionsFor(seed)) {}

    void Play(int frames) {
        // Stops at the first failure, as one broken state would otherwise be reported again after
        // every action. The last action may run past the number of frames.
        while (_session.State()["frame"].AsNumber() < frames && !testing::Test::HasFailure()) {
            Act();
            CheckSanity();
        }
    }

    void LetTheAutopilotGoOn() {
        const Json answer = Send("play 1");
        EXPECT_TRUE(answer["ok"].AsBool()) << answer.ToString();
        CheckSanity();
    }

    /// Every command so far with its answer.
    const std::string& Transcript() const { return _transcript; }

private:
    /// Every other game begins in the arena, and all but every fourth from a save with progress and money to spend.
    Playtest::SessionOptions OptionsFor(int seed) {
        const auto prepare = [this, seed] {
            // Seed 4 is a new save in the Game scene, 5 has progress and starts in Malvero, 6 has
            // progress and starts in Game. Multiples of four are even, so new saves come only in
            // Game.
            if (seed % 4 != 0) {
                Prefs::SetInt("CurrenLevelIndex", _random.Range(5, 30));
                Prefs::SetInt("CrusherCurrenLevelIndex", _random.Range(0, 3));
                Prefs::SetInt("LengthLevel", _random.Range(0, 60));
                Prefs::SetInt("DamageUpgradesCount", _random.Range(1, 8));
                Prefs::SetInt("Coins", _random.Range(0, 20000));
                Prefs::SetInt("CrusherCoins", _random.Range(0, 20000));
            }
        };
        return {.runtime = {.contentDirectory = Testing::ContentDirectory(),
                            .seed = static_cast<std::uint64_t>(seed),
                            .simulatedClock = DateTime{2026, 1, 31, 12}},
                .scene = seed % 2 == 0 ? "Game" : "Malvero",
                .adMode = Device::AdMode::Random,
                .prepare = prepare};
    }

    Json Send(const std::string& command) {
        const Json answer = _session.Execute(command);
        _transcript += command + " " + answer.ToString() + "\n";
        return answer;
    }

    // The upper bound of Range is not included, hence the one more. A wait of 0 frames is
    // possible.
    void Wait(int mostFrames) { Send(fmt::format("step {}", _random.Range(0, mostFrames + 1))); }

    std::string AnyPoint() {
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // not fixed, and x and y could change places between compilers.
        const int x = _random.Range(0, Screen::Width);
        return fmt::format("{} {}", x, _random.Range(0, Screen::Height));
    }

    void Act() {
        // Out of 100 rolls, 45 tap buttons, 35 drag, 8 tap anywhere, 6 take the focus away for a
        // moment, and 6 ask for calls and texts and then wait longer.
        const int roll = _random.Range(0, 100);
        if (roll < 45) {
            TapButtons();
        } else if (roll < 80) {
            Drag();
        } else if (roll < 88) {
            Send("down " + AnyPoint());
            Send("up");
            Wait(3);
        } else if (roll < 94) {
            Send("focus off");
            Wait(20);
            Send("focus on");
        } else {
            Send("calls");
            Send("texts");
            Wait(120);
        }
    }

    /// Up to three in quick succession, from the buttons as they stood before the first.
    void TapButtons() {
        const std::vector<Playtest::PressableButton> buttons = _session.Buttons();
        Vector2 point;
        for (int tap = 0, taps = _random.Range(1, 4); tap < taps && !buttons.empty(); ++tap) {
            // The first tap has to choose a button. Each later one stays on the same point half of
            // the time, which makes the double taps.
            if (tap == 0 || _random.Value() < 0.5f) {
                point = buttons[_random.Range(0, static_cast<int>(buttons.size()))].position;
            }
            // An earlier drag may have left the finger down, so it is lifted before the new press.
            Send("up");
            Send(fmt::format("down {} {}", point.x, point.y));
            Send("up");
            Wait(2);
        }
        Wait(30);
    }

    void Drag() {
        Send("down " + AnyPoint());
        for (int moves = _random.Range(1, 6); moves > 0; --moves) {
            Wait(60);
            Send("move " + AnyPoint());
        }
        // Three drags in ten leave the finger down for whatever action comes next.
        if (_random.Value() < 0.7f) {
            Send("up");
        }
    }

    void CheckSanity() const {
        EXPECT_EQ(_session.State()["errors"].AsNumber(), 0) << _session.State().ToString();
        for (const char* balance : {"Coins", "CrusherCoins", "Bones"}) {
            EXPECT_GE(Prefs::GetInt(balance), 0) << balance;
        }
        for (const GameObject* root : Scenes::Roots()) {
            HasFinitePoses(*root);
        }
    }

    // Has to stay above the session: the options are made with a callback that draws from this
    // stream, so it must be built first.
    RandomStream _random;
    Playtest::Session _session;
    std::string _transcript;
};

constexpr int Shards = 8;

class ReliabilityOfRandomPlay : public testing::TestWithParam<int> {
protected:
    Testing::LogCapture log;
};

TEST_P(ReliabilityOfRandomPlay, BreaksNothingAndLeavesAWayOn) {
    // The long form comes to two million frames in all.
    const int games = Testing::IsLongForm() ? 10 : 1;
    // The short form comes to 8 games of 6,000 frames, 48,000 in all.
    const int frames = Testing::IsLongForm() ? 25'000 : 6'000;
    for (int game = 0; game < games && !HasFailure(); ++game) {
        // Moving on by 9 instead of 8 changes the remainder by two and by four, so a shard goes
        // through both scenes and both kinds of save. Shard 0 plays seeds 0, 9, 18 and so on, and
        // no two shards share a seed.
        const int seed = GetParam() + game * (Shards + 1);
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Monkey monkey(seed);
        monkey.Play(frames);
        // Random play can end anywhere, with the finger down or a popup open, and the autopilot
        // has to find its way from there.
        monkey.LetTheAutopilotGoOn();
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, ReliabilityOfRandomPlay, testing::Range(0, Shards));

TEST(ReliabilityOfReplays, TheSameSeedClockAndCommandsGiveTheSameAnswers) {
    const Testing::LogCapture log;
    // Each call builds and destroys its own Monkey, so the two sessions of a seed run one after
    // the other.
    const auto transcriptOf = [](int seed) {
        Monkey monkey(seed);
        monkey.Play(Testing::IsLongForm() ? 40'000 : 4'000);
        return monkey.Transcript();
    };
    // The odd seed plays in Malvero and the even one in Game, both from a save with progress.
    for (const int seed : {101, 102}) {
        // Not EXPECT_EQ, which would print both whole.
        EXPECT_TRUE(transcriptOf(seed) == transcriptOf(seed)) << "seed " << seed;
    }
}

} // namespace
