/*
 * Gives tests a running engine, a captured log and a scratch folder. The fixture starts the
 * runtime with a fixed seed and clock, then registers the game's types, so that templates spawned
 * later can use them. Time moves only when a test steps it. Log lines arrive through a sink, and
 * the errors still held when the capture ends become test failures.
 */
#include "support/EngineTest.h"

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"

#include <cstdlib>
#include <filesystem>

namespace Testing {

std::string ContentDirectory() {
    // Resolved from the running binary, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

// `mkdtemp` overwrites the six X's in place, so `_path` then names the real folder.
TemporaryDirectory::TemporaryDirectory() : _path(std::filesystem::temp_directory_path() / "quorrin-XXXXXX") {
    if (!mkdtemp(_path.data())) {
        throw std::runtime_error("cannot make " + _path);
    }
}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code, `remove_all` reports a failed removal without throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

LogCapture::LogCapture() {
    Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
        _lines.emplace_back(line);
        if (level == Engine::Log::Level::Error) {
            _errors.emplace_back(line);
        }
    });
}

LogCapture::~LogCapture() {
    // The sink holds `this`, so it has to go before the lists do.
    Engine::Log::SetSink({});
    constexpr std::size_t MostShown = 10;
    for (std::size_t i = 0; i < std::min(_errors.size(), MostShown); ++i) {
        ADD_FAILURE() << "logged error: " << _errors[i];
    }
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(_lines, [&](auto& line) { return line.find(text) != line.npos; }));
}

// `log` is declared before `runtime`, so it also catches what the runtime logs while being built
// and torn down.
EngineTest::EngineTest()
    : runtime(
          {.contentDirectory = ContentDirectory(), .seed = 1, .simulatedClock = Engine::DateTime{2026, 1, 31, 12}}) {
    App::RegisterGameTypes();
}

void EngineTest::Step(int frames, float frameLength) {
    for (int i = 0; i < frames; ++i) {
        runtime.Step({}, frameLength);
    }
}

void EngineTest::StepSeconds(float seconds) {
    Step(Engine::Math::RoundToInt(seconds / Engine::Time::FrameLength));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before each frame, so one that already holds costs none. It is asked
    // again after the loop, so it must bear repeated calls.
    for (int i = 0; i < maxFrames && !condition(); ++i) {
        Step();
    }
    return condition();
}

Engine::GameObject& EngineTest::Spawn(const std::string& json, Engine::GameObject* parent) {
    // The counter gives each template its own path, `Test/Spawned1`, then `Test/Spawned2`, so that
    // none replaces an earlier one.
    const std::string path = fmt::format("Test/Spawned{}", ++_spawnCount);
    Engine::Assets::Provide(path + ".json", json);
    return Engine::Instantiate(Engine::Assets::Load<Engine::Prefab>(path), parent);
}

::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                        actual.z, expected.x, expected.y, expected.z);
}

} // namespace Testing
