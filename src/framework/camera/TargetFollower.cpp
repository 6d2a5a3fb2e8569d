/*
 * Moves the host object towards a target plus an offset, one step per frame, in a coroutine. Init
 * stores the target and the offset, and EnableFollow starts or stops the loop. A target must be
 * set before following is enabled, because DesiredPosition dereferences it.
 */
#include "framework/camera/TargetFollower.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/ICoroutineRunnerService.h"

namespace Infrastructure {

using namespace Engine;

void TargetFollower::Describe(Fields& fields) {
    fields("target", _target)("offset", _offset)("smoothSpeed", _smoothSpeed);
    fields("shouldFollowX", _shouldFollowX)("shouldFollowY", _shouldFollowY)("shouldFollowZ", _shouldFollowZ);
}

void TargetFollower::Init(GameObject& target, Vector3 offset) {
    _target = target;
    _offset = offset;
}

void TargetFollower::EnableFollow(bool isEnabled) {
    // Stopping first keeps a second call from leaving two loops running.
    _followCoroutine.Stop();
    if (isEnabled) {
        Host().SetPosition(DesiredPosition());
        _followCoroutine = Resolve<ICoroutineRunnerService>().StartCoroutine(Coroutine_Follow());
    }
}

Vector3 TargetFollower::DesiredPosition() const {
    const Vector3 own = Host().Position();
    const Vector3 followed = _target->Position() + _offset;
    return {_shouldFollowX ? followed.x : own.x, _shouldFollowY ? followed.y : own.y,
            _shouldFollowZ ? followed.z : own.z};
}

Routine TargetFollower::Coroutine_Follow() {
    while (_target.IsAlive()) {
        // The weight is speed times frame time: 0.125 at 0.02 s closes 0.0025 of the gap.
        Host().SetPosition(Lerp(Host().Position(), DesiredPosition(), _smoothSpeed * Time::DeltaTime()));
        co_await NextFrame();
    }
}

} // namespace Infrastructure
