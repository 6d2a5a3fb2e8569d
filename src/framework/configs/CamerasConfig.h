#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

namespace Configs {

/// How a following camera draws back and tilts as what it follows grows from MinLevel to MaxLevel.
struct CamerasConfig final : Engine::Asset {
    bool ShouldAutoAdjustCamera = false;
    /// A blend takes 1 / Speed seconds.
    float Speed = 0.0f;
    Engine::Curve BlendCurve = Engine::Curve::Constant(1.0f);
    /// BlendCurve shapes only the moves longer than this.
    float BlendIfMagnitudeIsGreaterThen = 0.0f;
    int MinLevel = 0;
    float MinXRotation = 0.0f;
    Engine::Vector3 OffsetForMinLevel;
    int MaxLevel = 0;
    float MaxXRotation = 0.0f;
    Engine::Vector3 OffsetForMaxLevel;
    float ObstaclesOpacityNearTheCamera = 0.0f;
    float MinAlphaDistance = 0.0f;
    float MaxAlphaDistance = 0.0f;

    void Describe(Engine::Fields& fields) override;
};

} // namespace Configs
