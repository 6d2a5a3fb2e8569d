#pragma once

#include "engine/camera/VirtualCamera.h"

namespace Engine {

/// Drives the Camera on its object from the live virtual camera. It blends from one to the next, but cuts when the
/// last one was destroyed.
class CameraBrain final : public Component {
public:
    /// Raised every frame, after the camera has been moved.
    static inline Event<> OnCameraUpdated;

    void Describe(Fields& fields) override;

    VirtualCamera* ActiveVirtualCamera() const { return _live; }
    void SetDefaultBlendTime(float seconds) { _defaultBlendTime = seconds; }

    /// Called by the runtime.
    static void StepAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Step(VirtualCamera& live);

    float _defaultBlendTime = 1.0f;

    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _outgoing;
    CameraState _blendStart;
    CameraState _shown;
    float _blend = 1.0f;
};

} // namespace Engine
