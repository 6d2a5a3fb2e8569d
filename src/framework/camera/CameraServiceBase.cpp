/*
 * Works out a follow offset and a pitch for a level by remapping it between the two ends in the
 * config, then applies them at once or over several frames. Both ways need `_camerasConfig` and
 * `_levelCamera` to be set by the derived class beforehand.
 */
#include "framework/camera/CameraServiceBase.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "framework/configs/CamerasConfig.h"
#include "framework/helpers/MathHelper.h"
#include "framework/routines/ICoroutineRunnerService.h"

namespace Infrastructure {

using namespace Engine;

namespace {

// With levels 1 to 11 and pitches 30 to 50, level 6 gives 40.
template <class T>
T ForLevel(const Configs::CamerasConfig& config, T atMinLevel, T atMaxLevel, int level) {
    return MathHelper::Remap(static_cast<float>(config.MinLevel), static_cast<float>(config.MaxLevel), atMinLevel,
                             atMaxLevel, static_cast<float>(level));
}

// Replaces the pitch alone; the other two angles stay as they are.
Quaternion WithPitch(Quaternion rotation, float xRotation) {
    return Quaternion::Euler(rotation.EulerAngles().WithX(xRotation));
}

} // namespace

Vector3 CameraServiceBase::GetOffsetForLevel(int level) const {
    return ForLevel(*_camerasConfig, _camerasConfig->OffsetForMinLevel, _camerasConfig->OffsetForMaxLevel, level);
}

float CameraServiceBase::GetRotationForLevel(int level) const {
    return ForLevel(*_camerasConfig, _camerasConfig->MinXRotation, _camerasConfig->MaxXRotation, level);
}

void CameraServiceBase::SnapToLevel(int level) {
    GameObject& camera = _levelCamera->Host();
    _levelCamera->SetFollowOffset(GetOffsetForLevel(level));
    camera.SetRotation(WithPitch(camera.Rotation(), GetRotationForLevel(level)));
}

// The goal is computed here and passed by value, so a config set later does not shift it.
RoutineHandle CameraServiceBase::StartBlendToLevel(int level, Blend blend) {
    return _coroutineRunner.StartCoroutine(
        Coroutine_AdjustCamera(GetOffsetForLevel(level), GetRotationForLevel(level), blend));
}

Routine CameraServiceBase::Coroutine_AdjustCamera(Vector3 offset, float xRotation, Blend blend) {
    const Vector3 oldOffset = _levelCamera->FollowOffset();
    const Quaternion oldRotation = _levelCamera->Host().Rotation();
    const Quaternion newRotation = WithPitch(oldRotation, xRotation);
    // Short moves stay linear even when a curve is asked for.
    const bool shouldUseCurve =
        blend == Blend::Curved && Distance(offset, oldOffset) > _camerasConfig->BlendIfMagnitudeIsGreaterThen;

    float t = 0.0f;
    // Tested again after each wait, as the camera may be destroyed between frames.
    while (t <= 1.0f && _levelCamera.IsAlive()) {
        // Multiplying by t makes the blend start from the old framing whatever the curve gives at
        // 0. At t = 0.5 a curve value of 0.8 gives 0.4.
        const float progress = shouldUseCurve ? _camerasConfig->BlendCurve.Evaluate(t) * t : t;
        _levelCamera->SetFollowOffset(Lerp(oldOffset, offset, progress));
        _levelCamera->Host().SetRotation(Lerp(oldRotation, newRotation, progress));
        // Speed is the share of the blend per second, so 2 takes half a second. Steps of 0.3 give
        // 0, 0.3, 0.6 and 0.9, and 1.2 ends the loop.
        t += Time::DeltaTime() * _camerasConfig->Speed;
        co_await EndOfFrame();
    }
}

} // namespace Infrastructure
