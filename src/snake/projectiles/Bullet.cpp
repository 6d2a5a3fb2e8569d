/*
 * Flies a projectile by coroutines on the shared runner, all tied together by `_time`. Throw
 * resets it, the flight routine advances it, and the sideways parting waits until it reaches 1.
 * Switching the object off, by timeout or otherwise, ends the flight in OnDisable.
 */
#include "snake/projectiles/Bullet.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "framework/feedback/VfxService.h"
#include "framework/gameplay/LinkService.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/ICoroutineRunnerService.h"

using namespace Engine;
using namespace Infrastructure;

namespace Snake {

void Bullet::Describe(Fields& fields) {
    fields("speed", _speed)("parabolicTrajectory", _parabolicTrajectory)("disposeTime", _disposeTime);
}

void Bullet::Init(int damage, Vector3 offset, Vector3 finalScale) {
    _damage = static_cast<float>(damage);
    _offset = offset;
    _finalScale = finalScale;
}

void Bullet::SetBifurcationParameters(Vector3 position, float moveTime) {
    _destinationPosition = position;
    _bifurcationMoveTime = moveTime;
}

void Bullet::Throw() {
    Host().SetRotation(Quaternion::Identity);
    // A reused bullet still holds the count of its last flight, with which Coroutine_Bifurcate
    // would not wait for the new arc.
    _time = 0.0f;
    auto& runner = Resolve<ICoroutineRunnerService>();
    _disposeCoroutine = runner.StartCoroutine(Coroutine_Dispose());
    _throwCoroutine = runner.StartCoroutine(Coroutine_Throw());
}

void Bullet::StartBifurcation() {
    _birfucationConditionCoroutine.Stop();
    _birfucationConditionCoroutine = Resolve<ICoroutineRunnerService>().StartCoroutine(Coroutine_Bifurcate());
}

void Bullet::OnEnable() {
    auto& trail = Resolve<VfxService>().SpawnEffectToPosition(Constants::Effects::BULLET_TRAIL, Host().Position());
    trail.SetParentConstraint(Host()).Play();
    LinkService::SetLink(Host(), trail.Host(), LinkBehaviour::DisableOnDisable);
}

void Bullet::OnDisable() {
    // One that goes with its level or its scene is still switched on itself, and goes quietly.
    if (!Host().IsActiveSelf()) {
        Resolve<VfxService>().SpawnEffectToPosition(Constants::Effects::BULLET_EXPLOSION, Host().Position());
    }
    _birfucationConditionCoroutine.Stop();
    _disposeCoroutine.Stop();
    _throwCoroutine.Stop();
}

Routine Bullet::Coroutine_Dispose() {
    co_await WaitSeconds(_disposeTime);
    // This leads into OnDisable, which shows the explosion and stops the routines, this one
    // included.
    Host().SetActive(false);
}

Routine Bullet::Coroutine_Throw() {
    const Vector3 start = Host().Position();
    while (true) {
        // With a speed of 2 the arc takes half a second; after it the same step carries the bullet
        // 2 units a second.
        const float step = Time::DeltaTime() * _speed;
        _time += step;
        if (_time <= 1.0f) {
            // The curve replaces the interpolated height, so the y of `_offset` has no effect
            // here.
            Host().SetPosition(Lerp(start, start + _offset, _time).WithY(_parabolicTrajectory.Evaluate(_time)));
        } else {
            Host().SetPosition(Host().Position() + Vector3::Forward * step);
        }
        if (_time < 1.0f) {
            Host().SetLocalScale(Vector3::Uniform(_finalScale.x * _time));
        }
        co_await NextFrame();
    }
}

Routine Bullet::Coroutine_Bifurcate() {
    co_await WaitUntil([&] { return _time >= 1.0f; });
    const Vector3 destination = Host().Position() + _destinationPosition;
    // A parting left from an earlier flight would otherwise pull at the same axes.
    _moveSequence.Kill();
    _moveSequence = Tweens::MakeSequence(this)
                        .Append(Tweens::MoveX(Host(), destination.x, _bifurcationMoveTime))
                        .Join(Tweens::MoveY(Host(), destination.y, _bifurcationMoveTime))
                        .SetLink(Host());
}

} // namespace Snake
