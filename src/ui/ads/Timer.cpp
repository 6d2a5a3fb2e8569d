/*
 * Advances a clock once a frame in a coroutine, reporting progress and then completion.
 */
#include "ui/ads/Timer.h"

#include "engine/core/Time.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/ICoroutineRunnerService.h"

namespace UI {

using namespace Engine;

void Timer::Enable(float targetTime) {
    Disable();
    _targetTime = targetTime;
    _currentTime = 0.0f;
    auto& runner = Infrastructure::Resolve<Infrastructure::ICoroutineRunnerService>();
    _timerCoroutine = runner.StartCoroutine(Coroutine_Timer());
}

Routine Timer::Coroutine_Timer() {
    while (_currentTime < _targetTime) {
        // Capped at the target: at 0.99 of 1 second, a frame of 0.02 gives 1, so the last progress
        // is exactly 1.
        _currentTime = std::min(_currentTime + Time::DeltaTime(), _targetTime);
        OnProgressChanged.Raise(Progress());
        co_await NextFrame();
    }
    // Cleared before the event, so a handler that calls Enable keeps its new handle.
    _timerCoroutine = {};
    OnCompleted.Raise();
}

} // namespace UI
