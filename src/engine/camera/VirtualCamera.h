#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace Engine {

/// Where a camera stands and what it sees.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;
};

/// The steps in which a virtual camera computes its state: placing, aiming, last corrections.
enum class CameraStage { Body, Aim, Finalize };

/// For components on a virtual camera's object that adjust its state after each stage.
class CameraExtension {
public:
    virtual void PostPipelineStage(CameraStage stage, CameraState& state) = 0;

protected:
    ~CameraExtension() = default;
};

/// A shot that the real camera can take. It stands at `followOffset` (world axes) from its `follow` target, lagging
/// by `damping` seconds on each axis, and looks as its object is turned, or at `lookAt` when that is set. Of the
/// enabled ones, the one of highest `priority` is live; among equals, the one enabled last.
class VirtualCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    GameObject* Follow() const { return _follow; }
    /// Jumps to the new target without lag.
    void SetFollow(GameObject* target);
    Vector3 FollowOffset() const { return _followOffset; }
    void SetFollowOffset(Vector3 offset) { _followOffset = offset; }

private:
    friend class CameraBrain;

    static Roster<VirtualCamera>& Enabled();

    void OnEnable() override;
    void OnDisable() override;
    void Step(float seconds);

    int _priority = 10;
    float _fieldOfView = 60.0f;
    Ref<GameObject> _follow;
    Vector3 _followOffset;
    Vector3 _damping;
    Ref<GameObject> _lookAt;
    Vector3 _lookAtOffset;

    CameraState _state;
    Vector3 _followed;
    bool _isTracking = false;
};

} // namespace Engine
