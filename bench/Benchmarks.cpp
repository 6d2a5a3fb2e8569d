#include "app/Folders.h"
#include "engine/assets/Assets.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "playtest/Session.h"
#include "playtest/game/GameStatus.h"
#include "playtest/game/Thumb.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

std::atomic<std::int64_t> allocations;

} // namespace

// The drivers allocate with malloc, so this counts the game alone.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace Engine;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int RunnerLevels = 25;
constexpr int Arenas = 5;
constexpr int LongestSnakeLevel = 90;

/// One start of the real game, on a real save file, with consent given and the arena's hints behind it.
class Game {
public:
    Game(std::string scene, bool isDrawn, const Action& prepare) {
        std::filesystem::remove_all(SaveFolder());
        const auto setUp = [&] {
            for (const char* key : {"TessivarGDPR", "IsEnterMetaTutorialShowed", "IsCrusherTutorialLabelShowed",
                                    "IsUpgradesTutorialShowed", "IsBackToCoreTutorialShowed"}) {
                Prefs::SetInt(key, 1);
            }
            prepare();
        };
        const RuntimeOptions runtime{App::ContentFolder(), SaveFolder(), 1, DateTime{2026, 1, 31, 12}};
        _session = std::make_unique<Playtest::Session>(Playtest::SessionOptions{
            .runtime = runtime, .scene = std::move(scene), .render = isDrawn, .prepare = setUp});
    }

    ~Game() {
        _session.reset();
        std::filesystem::remove_all(SaveFolder());
    }

    Playtest::Session* operator->() const { return _session.get(); }

    Json Run(const std::string& command) const {
        const Json answer = _session->Execute(command);
        if (!answer["ok"].AsBool()) {
            throw std::runtime_error(answer.ToString());
        }
        return answer;
    }

    /// Starts the run from the menu, and forgets the frames so far.
    void Hold() const {
        Run("play 0");
        _session->StepUntil([] { return Playtest::Thumb().PressTouchArea(); });
        Run("step 60");
        Run("stats");
    }

    /// Drives the arena's snake round in circles.
    void Circle(int frames) const {
        for (int frame = 0; frame < frames; ++frame) {
            const float angle = static_cast<float>(frame) * 0.012f;
            Input::QueueMove(Vector2{Screen::Width, Screen::Height} * 0.5f +
                             Vector2{std::sin(angle), std::cos(angle)} * 400);
            _session->Step();
        }
    }

private:
    static std::string SaveFolder() {
        return std::filesystem::temp_directory_path() / fmt::format("quorrin-bench-{}", getpid());
    }

    std::unique_ptr<Playtest::Session> _session;
};

/// Raises each named counter to its figure in `stats`, so that it ends as the worst of several runs.
void KeepWorst(benchmark::State& state, const Json& stats, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        state.counters[name] = std::max<double>(state.counters[name], stats[name].AsNumber());
    }
}

void ProvideOnlyLevel(const char* baseList, const char* loopList, const std::string& level) {
    Assets::Provide("Bench/Level.json", level);
    Assets::Provide(fmt::format("Configs/{}.json", baseList), R"({"class": "LevelsConfig", "levels": []})");
    Assets::Provide(fmt::format("Configs/{}.json", loopList),
                    R"({"class": "LevelsConfig", "levels": ["Bench/Level"]})");
}

void RunnerFrame(benchmark::State& state) {
    state.SetLabel("budget: median 0.3 ms, 60 MB");
    for (auto _ : state) {
        for (int level = 0; level < RunnerLevels; ++level) {
            const Game game("Game", false, [&] {
                Prefs::SetInt("CurrenLevelIndex", level);
                Prefs::SetInt("LengthLevel", LongestSnakeLevel);
            });
            game.Hold();
            game.Run("play 1");
            KeepWorst(state, game.Run("stats"), {"medianMs", "rssMb"});
        }
    }
}

void SteadyRunnerFrame(benchmark::State& state) {
    constexpr int Frames = 600;
    state.SetLabel("budget: no allocation by the snake");
    for (auto _ : state) {
        const Game game("Game", false, [] {
            Prefs::SetInt("LengthLevel", LongestSnakeLevel);
            ProvideOnlyLevel("BaseLevels", "LoopLevels", R"({"template": "Prefabs/Road/LevelBase", "children": [
                {"template": "Prefabs/Road/Straight", "repeat": {"count": 30, "step": [0, 0, 10]}},
                {"template": "Prefabs/Finishes/Columns", "position": [0, 0, 300]}]})");
        });
        game.Hold();
        // Until the SDKs have started and the first ads have loaded.
        game->Step(Frames);
        const std::int64_t before = allocations;
        game->Step(Frames);
        state.counters["allocationsPerFrame"] = static_cast<double>(allocations - before) / Frames;
    }
}

/// The argument is the number of satellites; there are ten stickmen to each.
void ArenaFrame(benchmark::State& state) {
    const auto satellites = static_cast<int>(state.range());
    state.SetLabel("budget: median 2 ms at 30, growing no faster than their number");
    for (auto _ : state) {
        const Game game("Malvero", false, [&] {
            Json config = Assets::ReadJson("Configs/GameConfig");
            config.At("crusherMovementConfig").Set("satelliteCount", satellites);
            Assets::Provide("Configs/GameConfig.json", config.ToString());
            // With a full load the snake eats nobody, and the crowd stays as large as it began.
            Prefs::SetInt("Bones", 100'000);
            ProvideOnlyLevel("BaseCrusherLevels", "LoopCrusherLevels",
                             fmt::format(R"({{
                "CrusherArena": {{"enemyParent": "."}},
                "children": [{{"position": [0, 0, 18], "BoxCollider": {{"size": [22, 1, 18], "isTrigger": true}},
                    "CrusherEnemySpawnZoneBox": {{"rowCount": {}, "lineCount": 15, "startCount": {}}}}}]}})",
                                         satellites * 10 / 15, satellites * 10));
        });
        game.Hold();
        Input::QueueMove({Screen::Width * 0.5f, Screen::Height});
        game.Run("step 150");
        game.Run("stats");
        game.Circle(1200);
        KeepWorst(state, game.Run("stats"), {"medianMs", "p99Ms", "rssMb"});
        state.counters["stickmen"] = static_cast<double>(game.Run("find StickmanEnemy")["objects"].Items().size());
    }
}

/// The argument is the level's index. A level is played in its own style, from its menu to the next.
void DrawnRunnerFrame(benchmark::State& state) {
    const auto level = static_cast<int>(state.range());
    state.SetLabel("budget: median 12 ms, p99 16.7 ms, 160 MB");
    for (auto _ : state) {
        const Game game("Game", true, [&] {
            Prefs::SetInt("CurrenLevelIndex", level);
            Prefs::SetInt("CurrentStyleID", level / 5 % 4);
            Prefs::SetInt("LengthLevel", level);
            Prefs::SetInt("DamageUpgradesCount", 1 + level / 3);
        });
        game.Hold();
        game.Run("play 1");
        KeepWorst(state, game.Run("stats"), {"medianMs", "p99Ms", "maxTriangles", "rssMb"});
    }
}

/// The argument is the arena's index. The snake has all its satellites, and the buildings have had time to fill.
void DrawnArenaFrame(benchmark::State& state) {
    state.SetLabel("budget: median 16.7 ms, p99 33 ms, 160 MB");
    for (auto _ : state) {
        const Game game("Malvero", true, [&] {
            Prefs::SetInt("CrusherCurrenLevelIndex", static_cast<int>(state.range()));
            Prefs::SetInt("UpgradeLevel_Capacity", 100);
            Prefs::SetInt("UpgradeLevel_RecoveryRate", 100);
            Prefs::SetInt("Bones", 100'000);
        });
        game.Hold();
        game.Run("step 600");
        Input::QueueMove({Screen::Width * 0.5f, Screen::Height});
        game.Run("step 180");
        game.Run("stats");
        game.Circle(900);
        KeepWorst(state, game.Run("stats"), {"medianMs", "p99Ms", "maxTriangles", "rssMb"});
    }
}

/// The worst frame of the whole campaign, which holds every preload and every swap of a level or a style.
void LevelLoad(benchmark::State& state) {
    state.SetLabel("budget: 16.7 ms");
    for (auto _ : state) {
        const Game game("Game", false, [] {});
        game.Hold();
        game.Run(fmt::format("play {}", RunnerLevels));
        KeepWorst(state, game.Run("stats"), {"maxMs", "rssMb"});
    }
}

void LaunchToMenu(benchmark::State& state) {
    state.SetLabel("budget: 700 ms");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [&] { return Milliseconds(std::chrono::steady_clock::now() - start).count(); };
        const Game game("Game", true, [] {});
        // In the window a frame never comes early, while a late one is caught up with.
        double dueAt = elapsed();
        while (Playtest::CurrentStateName() != "MainMenuState") {
            game->Step();
            dueAt += Time::FrameLength * 1000.0;
        }
        state.counters["ms"] = std::max(elapsed(), dueAt);
    }
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(RunnerFrame)->Apply(Once);
BENCHMARK(SteadyRunnerFrame)->Apply(Once);
BENCHMARK(ArenaFrame)->Arg(15)->Arg(30)->Arg(60)->Apply(Once);
BENCHMARK(LevelLoad)->Apply(Once);
BENCHMARK(LaunchToMenu)->Apply(Once);
BENCHMARK(DrawnRunnerFrame)->DenseRange(0, RunnerLevels - 1)->Apply(Once);
BENCHMARK(DrawnArenaFrame)->DenseRange(0, Arenas - 1)->Apply(Once);

} // namespace

BENCHMARK_MAIN();
