/*
 * Names the haptic presets the game can ask for and the one call that plays them.
 */
#pragma once

namespace Device {

enum class HapticTypes {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

class IHaptics {
public:
    virtual ~IHaptics() = default;

    virtual void Play(HapticTypes preset) = 0;
};

} // namespace Device
