#pragma once

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Prefab.h"

#include <gtest/gtest.h>

namespace Testing {

/// The shipped `content/` folder.
std::string ContentDirectory();

/// A folder that is removed with this object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

/// Collects the log while it exists, and fails the test for every error line that the test did not take.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many lines of any level contain `text`.
    int Count(std::string_view text) const;
    /// The error lines so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};

/// The real engine without a window and without a scene, on the shipped content, with preferences in memory.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();

    void Step(int frames = 1, float frameLength = Engine::Time::FrameLength);
    void StepSeconds(float seconds);
    /// Steps until `condition` holds; false when it has not after `maxFrames`.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 3600);
    /// Instantiates a template written in place.
    Engine::GameObject& Spawn(const std::string& json, Engine::GameObject* parent = nullptr);

    LogCapture log;
    /// An owner for the test's own subscriptions and tweens.
    Engine::Object owner;
    Engine::Runtime runtime;

private:
    int _spawnCount = 0;
};

/// For `EXPECT_TRUE(Near(actual, {1, 2, 3}))`.
::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-3f);

} // namespace Testing
