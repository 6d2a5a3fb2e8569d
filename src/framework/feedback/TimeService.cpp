/*
 * Moves the global time scale gradually from its current value to a target. Both setters go
 * through StartBlend, which fills in the configured speed, stops the running blend and starts
 * another from whatever scale the game has by then. One handle is shared by all blends, so a new
 * request takes over from the last.
 */
#include "framework/feedback/TimeService.h"

#include "engine/core/Time.h"
#include "framework/configs/GameConfig.h"
#include "framework/loading/ResourcesService.h"
#include "framework/routines/ICoroutineRunnerService.h"

namespace Infrastructure {

using namespace Engine;

namespace {

constexpr float DefaultTimeScale = 1.0f;

}

void TimeService::Dispose() {
    Time::SetScale(DefaultTimeScale);
    _coroutineRunner.CustomStopCoroutine(_timeScaleCoroutine);
}

void TimeService::SetDefaultTimeScale(float speed, Action onComplete) {
    // A blend stops a step short of its end, which would leave the game slow for good.
    StartBlend(DefaultTimeScale, speed, [onComplete = std::move(onComplete)] {
        Time::SetScale(DefaultTimeScale);
        if (onComplete) {
            onComplete();
        }
    });
}

void TimeService::SetSlowMotion(float speed) {
    StartBlend(_resourcesService.GameConfig().TimeConfig.SlowMotionTimeScale, speed, {});
}

void TimeService::StartBlend(float target, float speed, Action onComplete) {
    // NaN is unequal even to itself, so a comparison with ConfiguredSpeed would not find it.
    if (std::isnan(speed)) {
        speed = _resourcesService.GameConfig().TimeConfig.SlowMotionTransitionSpeed;
    }
    _coroutineRunner.CustomStopCoroutine(_timeScaleCoroutine);
    _timeScaleCoroutine =
        _coroutineRunner.StartCoroutine(Coroutine_BlendTimeScale(target, speed, std::move(onComplete)));
}

Routine TimeService::Coroutine_BlendTimeScale(float target, float speed, Action onComplete) {
    const float from = Time::Scale();
    float t = 0.0f;
    // With speed 2 and frames of 0.2 s, t runs 0, 0.4, 0.8 and then 1.2, which ends the loop; the
    // last scale written is 80% of the way.
    while (t <= 1.0f) {
        Time::SetScale(Math::Lerp(from, target, t));
        // Scaled time would stretch the blend as the game slows down.
        t += Time::UnscaledDeltaTime() * speed;
        co_await EndOfFrame();
    }
    if (onComplete) {
        onComplete();
    }
}

} // namespace Infrastructure
