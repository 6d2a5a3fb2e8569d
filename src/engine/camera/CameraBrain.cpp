/*
 * Picks one live VirtualCamera each step and moves each brain's real camera to it, blending when
 * the choice changes. StepAll steps the enabled virtual cameras before the brains, so that brains
 * read fresh states, and raises OnCameraUpdated last, even when no camera is live.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/assets/Fields.h"
#include "engine/camera/Camera.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/math/Ease.h"

namespace Engine {

namespace {

Static<Roster<CameraBrain>> brains;

} // namespace

void CameraBrain::Describe(Fields& fields) {
    fields("defaultBlendTime", _defaultBlendTime);
}

void CameraBrain::OnEnable() {
    brains->Add(this);
}

void CameraBrain::OnDisable() {
    brains->Remove(this);
}

void CameraBrain::StepAll() {
    VirtualCamera* live = nullptr;
    VirtualCamera::Enabled().ForEach([&](VirtualCamera& camera) {
        camera.Step(Time::DeltaTime());
        // With equal priorities, the camera visited later wins.
        live = !live || camera._priority >= live->_priority ? &camera : live;
    });
    if (live) {
        brains->ForEach([&](CameraBrain& brain) { brain.Step(*live); });
    }
    Log::Shielded([] { OnCameraUpdated.Raise(); });
}

void CameraBrain::Step(VirtualCamera& live) {
    if (_live != &live) {
        // The shot being left keeps moving under a blend, unless that interrupts another: then it is a still.
        _outgoing = _blend >= 1.0f ? _live : nullptr;
        _blendStart = _shown;
        // The first shot, or one whose predecessor is gone, is cut to at once, as is every shot
        // when the blend time is zero.
        _blend = _live.IsAlive() && _defaultBlendTime > 0.0f ? 0.0f : 1.0f;
        _live = live;
    }
    _shown = live._state;
    if (_blend < 1.0f) {
        if (_outgoing.IsAlive()) {
            // StepAll only steps enabled cameras, so one that was switched off is stepped here to
            // keep it moving until the blend ends.
            if (!_outgoing->IsActiveAndEnabled()) {
                _outgoing->Step(Time::DeltaTime());
            }
            _blendStart = _outgoing->_state;
        }
        _blend += Time::DeltaTime() / std::max(_defaultBlendTime, Time::FrameLength);
        const float t = Evaluate(Ease::InOutSine, _blend);
        _shown = {Lerp(_blendStart.position, _shown.position, t), Slerp(_blendStart.rotation, _shown.rotation, t),
                  Math::Lerp(_blendStart.fieldOfView, _shown.fieldOfView, t)};
    }
    Host().SetPosition(_shown.position);
    Host().SetRotation(_shown.rotation);
    Host().RequireComponent<Camera>().SetFieldOfView(_shown.fieldOfView);
}

} // namespace Engine
