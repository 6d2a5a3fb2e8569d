/*
 * Holds the tuning of the climb as plain numbers and two curves. The getters evaluate the curves,
 * while the numbers are read directly.
 */
#pragma once

#include "engine/math/Curve.h"

namespace Engine {
class Fields;
}

namespace Configs {

/// The climb of the multiplier columns.
struct FinishConfig {
    Engine::Curve ForwardSpeedMultiplier;
    float TailLengthOnCylinder = 2.0f;
    float DistanceOffsetToCylinder = 0.5f;
    float ChestForwardSpeed = 0.0f;
    float ReverseMovementSpeed = 8.0f;
    float ReverseSpeedDistance = 0.5f;
    Engine::Curve ReverseSpeedMultiplier;

    void Describe(Engine::Fields& fields);

    // x goes to the curve as given, with no clamping here, so the curve decides what happens
    // beyond its ends.
    float GetForwardSpeedMultiplier(float x) const { return ForwardSpeedMultiplier.Evaluate(x); }
    float GetReverseSpeedMultiplier(float x) const { return ReverseSpeedMultiplier.Evaluate(x); }
};

} // namespace Configs
