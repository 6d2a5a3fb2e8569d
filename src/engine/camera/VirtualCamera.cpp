/*
 * Computes where one virtual camera stands and looks each time Step is called. Step first moves
 * the object after its follow target, then builds _state from the object and lets the object's
 * enabled extensions change it after each stage. OnEnable and OnDisable keep the shared roster
 * that Enabled returns.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/assets/Fields.h"
#include "engine/core/Static.h"

namespace Engine {

Roster<VirtualCamera>& VirtualCamera::Enabled() {
    static Static<Roster<VirtualCamera>> cameras;
    return *cameras;
}

void VirtualCamera::Describe(Fields& fields) {
    fields("priority", _priority)("fieldOfView", _fieldOfView);
    fields("follow", _follow)("followOffset", _followOffset)("damping", _damping);
    fields("lookAt", _lookAt)("lookAtOffset", _lookAtOffset);
}

void VirtualCamera::SetFollow(GameObject* target) {
    _follow = target;
    _isTracking = false;
}

void VirtualCamera::OnEnable() {
    Enabled().Add(this);
    _isTracking = false;
}

void VirtualCamera::OnDisable() {
    Enabled().Remove(this);
}

void VirtualCamera::Step(float seconds) {
    const std::vector<Component*>& components = Host().Components();
    const auto extend = [&](CameraStage stage) {
        for (Component* component : components) {
            if (auto* extension = dynamic_cast<CameraExtension*>(component); extension && component->IsEnabled()) {
                extension->PostPipelineStage(stage, _state);
            }
        }
    };
    if (_follow) {
        const Vector3 target = _follow->Position();
        for (int axis = 0; axis < 3; ++axis) {
            const bool lags = _isTracking && _damping[axis] > 0.0f;
            // The share depends on the elapsed time, so the lag is the same at other step lengths:
            // with damping 0.5, a step of 1/60 s closes about 3.3% of the gap.
            const float share = lags ? 1.0f - std::exp(-seconds / _damping[axis]) : 1.0f;
            _followed[axis] = Math::Lerp(_followed[axis], target[axis], share);
        }
        _isTracking = true;
        Host().SetPosition(_followed + _followOffset);
    }
    _state = {Host().Position(), Host().Rotation(), _fieldOfView};
    extend(CameraStage::Body);
    // Aims from _state.position, not from the object, so a move made by an extension in the Body
    // stage is allowed for.
    if (_lookAt) {
        _state.rotation = Quaternion::LookRotation(_lookAt->Position() + _lookAtOffset - _state.position);
    }
    extend(CameraStage::Aim);
    extend(CameraStage::Finalize);
}

} // namespace Engine
