/*
 * Declares a camera extension that stores one optional range per axis and applies all three from
 * its pipeline callback.
 */
#pragma once

#include "engine/camera/VirtualCamera.h"

namespace Infrastructure {

/// Keeps the virtual camera on its object within fixed bounds.
class LockCameraInBorders final : public Engine::Component, public Engine::CameraExtension {
public:
    void Describe(Engine::Fields& fields) override;
    void PostPipelineStage(Engine::CameraStage stage, Engine::CameraState& state) override;

private:
    struct AxisConstraint {
        // Off by default, so an axis is free until it is switched on. Locking it with both limits
        // still at 0 pins it to 0.
        bool ShouldLock = false;
        float MinConstraintValue = 0.0f;
        float MaxConstraintValue = 0.0f;

        void Describe(Engine::Fields& fields);
        float Apply(float value) const;
    };

    AxisConstraint _xAxisBorders;
    AxisConstraint _yAxisBorders;
    AxisConstraint _zAxisBorders;
};

} // namespace Infrastructure
