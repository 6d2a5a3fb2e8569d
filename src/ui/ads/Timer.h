#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Counts game time on the shared runner, so a level load stops it.
class Timer final : public Engine::Component {
public:
    /// From 0 to 1, once a frame.
    Engine::Event<float> OnProgressChanged;
    Engine::Event<> OnCompleted;

    float Progress() const { return _targetTime > 0.0f ? _currentTime / _targetTime : 1.0f; }

    /// Starts from zero. With no time to wait, it completes before this returns.
    void Enable(float targetTime);
    void Disable() { _timerCoroutine.Stop(); }
    void Reset() { Enable(_targetTime); }

private:
    Engine::Routine Coroutine_Timer();

    float _targetTime = 0.0f;
    float _currentTime = 0.0f;
    Engine::RoutineHandle _timerCoroutine;
};

} // namespace UI
