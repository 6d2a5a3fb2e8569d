/*
 * Declares the time scale service, whose two setters share one blend coroutine started through the
 * coroutine runner.
 */
#pragma once

#include "engine/core/Routine.h"
#include "framework/feedback/ITimeService.h"

namespace Infrastructure {

class ICoroutineRunnerService;
class ResourcesService;

class TimeService final : public ITimeService, public Engine::Object {
public:
    TimeService(ICoroutineRunnerService& coroutineRunner, ResourcesService& resourcesService)
        : _coroutineRunner(coroutineRunner), _resourcesService(resourcesService) {}

    void Dispose() override;
    void SetDefaultTimeScale(float speed, Engine::Action onComplete) override;
    void SetSlowMotion(float speed) override;

private:
    void StartBlend(float target, float speed, Engine::Action onComplete);
    // `onComplete` is taken by value so that it lives in the coroutine's frame across the waits.
    // It runs only once the loop has finished.
    Engine::Routine Coroutine_BlendTimeScale(float target, float speed, Engine::Action onComplete);

    ICoroutineRunnerService& _coroutineRunner;
    ResourcesService& _resourcesService;
    // The latest blend, kept so that the next one or Dispose can stop it.
    Engine::RoutineHandle _timeScaleCoroutine;
};

} // namespace Infrastructure
