#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <string>

namespace Engine {

struct RuntimeOptions {
    std::string contentDirectory;
    /// Empty keeps the preferences in memory only.
    std::string saveDirectory;
    std::uint64_t seed = 0;
    /// A clock that starts here and advances with the frames; without it, the system's.
    std::optional<DateTime> simulatedClock;
};

/// One run of a game, from start to quit. It needs no window. Only one exists at a time, and it leaves nothing behind.
class Runtime {
public:
    /// Registers the engine's own types. Throws ContentError when the layers cannot be read.
    explicit Runtime(const RuntimeOptions& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Quits: tells the components, unloads everything and saves.
    ~Runtime();

    /// Loads the first scene. Throws ContentError when it, or anything it loads as it is created, is broken.
    void Start(const std::string& scene);

    /// Runs one frame. `draw`, when given, is called at the point where the frame is ready to be drawn.
    void Step(const Action& draw = {}, float seconds = Time::FrameLength);

    /// The window gained or lost the focus. Losing it lifts the finger and saves.
    void SetFocus(bool hasFocus);

private:
    void DeliverFocus();

    bool _hadFocus = true;
};

} // namespace Engine
