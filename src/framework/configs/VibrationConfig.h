/*
 * Ties a vibration place to a haptic type and a minimum delay, and keeps these entries in a list.
 */
#pragma once

#include "framework/data/GameEnums.h"

#include <vector>

namespace Engine {
class Fields;
}

namespace Device {
// A scoped enum declared this way has int as its underlying type, so it can be stored by value
// below.
enum class HapticTypes;
}

namespace Configs {

struct VibrationPlace {
    Infrastructure::VibrationPlaceType VibrationPlaceType = Infrastructure::VibrationPlaceType::None;
    Device::HapticTypes HapticTypes{};
    /// In milliseconds.
    float MinDelayBetweenHaptics = 0.0f;

    void Describe(Engine::Fields& fields);
};

struct VibrationConfig {
    std::vector<VibrationPlace> VibrationPlaces;

    void Describe(Engine::Fields& fields);
};

} // namespace Configs
