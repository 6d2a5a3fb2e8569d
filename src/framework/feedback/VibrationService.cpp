/*
 * Plays haptics for configured places and holds each place to its own minimum delay. Init stores a
 * last-call time per place, which Vibrate checks before playing and renews afterwards. The
 * continuous form is a coroutine that calls Vibrate once a frame, so the player's setting and the
 * delay apply to it too.
 */
#include "framework/feedback/VibrationService.h"

#include "device/Phone.h"
#include "device/services/Haptics.h"
#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "framework/configs/GameConfig.h"
#include "framework/data/GameSettingsManager.h"
#include "framework/loading/ResourcesService.h"
#include "framework/routines/ICoroutineRunnerService.h"

namespace Infrastructure {

using namespace Engine;
using Configs::VibrationPlace;

namespace {

// Unscaled time keeps slow motion from lengthening the delays; 1.25 s becomes 1250.
double NowInMilliseconds() {
    return Time::UnscaledNow() * 1000.0;
}

} // namespace

void VibrationService::Init() {
    for (const VibrationPlace& place : _resourcesService.GameConfig().VibrationConfig.VibrationPlaces) {
        // `emplace` leaves an existing entry alone and returns false for it, which reveals the
        // duplicate. The clock starts at Init, so with a delay of 100 a call 40 ms later plays
        // nothing.
        if (!_lastCallTimeByType.emplace(place.VibrationPlaceType, NowInMilliseconds()).second) {
            throw ContentError("The vibration place " + EnumName(place.VibrationPlaceType) + " is configured twice");
        }
    }
}

void VibrationService::Vibrate(VibrationPlaceType place) {
    if (!GameSettingsManager::IsVibroEnabled()) {
        return;
    }
    const std::vector<VibrationPlace>& places = _resourcesService.GameConfig().VibrationConfig.VibrationPlaces;
    const auto config = std::ranges::find(places, place, &VibrationPlace::VibrationPlaceType);
    if (config == places.end()) {
        throw ContentError("The vibration place " + EnumName(place) + " is not configured");
    }
    // Init filled this map from the same list, so a configured place has its entry once Init has
    // run; before that, `at` throws.
    double& lastCallTime = _lastCallTimeByType.at(place);
    if (NowInMilliseconds() - lastCallTime >= config->MinDelayBetweenHaptics) {
        Device::Phone().Haptics().Play(config->HapticTypes);
        lastCallTime = NowInMilliseconds();
    }
}

void VibrationService::ContinuousVibrate(VibrationPlaceType place, float duration) {
    if (GameSettingsManager::IsVibroEnabled()) {
        _coroutineRunner.CustomStopCoroutine(_continuousVibrationCoroutine);
        _continuousVibrationCoroutine = _coroutineRunner.StartCoroutine(Coroutine_ContinuousVibrate(place, duration));
    }
}

Routine VibrationService::Coroutine_ContinuousVibrate(VibrationPlaceType place, float duration) {
    // The duration is counted in scaled time: at a time scale of 0.5, one second lasts two real
    // ones. A duration of zero or less plays nothing.
    for (float workTime = 0.0f; workTime < duration; workTime += Time::DeltaTime()) {
        Vibrate(place);
        co_await EndOfFrame();
    }
}

} // namespace Infrastructure
