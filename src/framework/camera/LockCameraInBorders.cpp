/*
 * Clamps the camera position axis by axis during the Finalize stage and leaves the state as it is
 * in any other stage. PostPipelineStage sends each coordinate through the limits of its own axis.
 */
#include "framework/camera/LockCameraInBorders.h"

#include "engine/assets/Fields.h"

namespace Infrastructure {

using namespace Engine;

void LockCameraInBorders::AxisConstraint::Describe(Fields& fields) {
    fields("shouldLock", ShouldLock)("minConstraintValue", MinConstraintValue);
    fields("maxConstraintValue", MaxConstraintValue);
}

// An unlocked axis returns its input unchanged. With limits -2 and 2, a value of 3.5 becomes 2
// when locked and stays 3.5 when not.
float LockCameraInBorders::AxisConstraint::Apply(float value) const {
    return ShouldLock ? Math::Clamp(value, MinConstraintValue, MaxConstraintValue) : value;
}

void LockCameraInBorders::Describe(Fields& fields) {
    fields("xAxisBorders", _xAxisBorders)("yAxisBorders", _yAxisBorders)("zAxisBorders", _zAxisBorders);
}

void LockCameraInBorders::PostPipelineStage(CameraStage stage, CameraState& state) {
    if (stage == CameraStage::Finalize) {
        state.position = {_xAxisBorders.Apply(state.position.x), _yAxisBorders.Apply(state.position.y),
                          _zAxisBorders.Apply(state.position.z)};
    }
}

} // namespace Infrastructure
