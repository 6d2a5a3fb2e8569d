/*
 * Groups the numbers and the push curve for movement into one plain struct, whose only method
 * lists them as fields.
 */
#pragma once

#include "engine/math/Curve.h"

namespace Engine {
class Fields;
}

namespace Configs {

/// How snakes move along the road.
struct MovementConfig {
    // The numbers from here to SidePushStrength start at 0, so a default-made config has no speed
    // or gravity.
    float RoadWidth = 0.0f;
    float RaycastHeightOffset = 0.0f;
    float BorderOffset = 0.0f;
    float GroundDistance = 0.0f;
    float Gravity = 0.0f;
    float ForwardSpeed = 0.0f;
    float SwallowSpeed = 0.0f;
    Engine::Curve PushCurve;
    float PushDuration = 0.0f;
    float BackwardPushStrength = 0.0f;
    float SidePushStrength = 0.0f;
    /// The steering sensitivity.
    float TorqueSpeed = 1.0f;

    void Describe(Engine::Fields& fields);
};

} // namespace Configs
