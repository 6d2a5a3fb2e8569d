#pragma once

#include "engine/core/Routine.h"
#include "framework/data/GameEnums.h"
#include "framework/hub/IService.h"

#include <map>

namespace Infrastructure {

class ICoroutineRunnerService;
class ResourcesService;

/// Plays each place's haptic, no more often than its config allows, unless the player has switched vibration off.
class VibrationService final : public IService, public Engine::Object {
public:
    VibrationService(ResourcesService& resourcesService, ICoroutineRunnerService& coroutineRunner)
        : _resourcesService(resourcesService), _coroutineRunner(coroutineRunner) {}

    /// Throws when a place is configured twice.
    void Init() override;

    /// Throws when the place is not configured.
    void Vibrate(VibrationPlaceType place);
    /// Vibrates every frame for `duration` seconds, in place of any earlier such call.
    void ContinuousVibrate(VibrationPlaceType place, float duration);

private:
    Engine::Routine Coroutine_ContinuousVibrate(VibrationPlaceType place, float duration);

    ResourcesService& _resourcesService;
    ICoroutineRunnerService& _coroutineRunner;
    std::map<VibrationPlaceType, double> _lastCallTimeByType;
    Engine::RoutineHandle _continuousVibrationCoroutine;
};

} // namespace Infrastructure
