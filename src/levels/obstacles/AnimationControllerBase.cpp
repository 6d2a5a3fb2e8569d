/*
 * Waits out the delay in a coroutine, then loops a sequence whose single round the derived class
 * builds.
 */
#include "levels/obstacles/AnimationControllerBase.h"

#include "engine/assets/Fields.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/ICoroutineRunnerService.h"

using namespace Engine;

namespace LevelElements {

void AnimationControllerBase::Describe(Fields& fields) {
    fields("target", _target)("animationStartDelay", _animationStartDelay);
}

void AnimationControllerBase::StartAnimation() {
    _animationCoroutine =
        Infrastructure::Resolve<Infrastructure::ICoroutineRunnerService>().StartCoroutine(Coroutine_StartAnimation());
}

void AnimationControllerBase::StopAnimation() {
    // Both are ended because the animation may be running already or still be waiting for its
    // delay.
    _sequence.Kill(true);
    _animationCoroutine.Stop();
}

void AnimationControllerBase::RefreshTween() {
    if (!_target) {
        return;
    }
    // The old sequence must go first, or two would move the same target at once.
    _sequence.Kill();
    _sequence = Tweens::MakeSequence(this);
    BuildRound(_sequence, *_target);
    _sequence.SetLoops(Tween::Forever);
}

Routine AnimationControllerBase::Coroutine_StartAnimation() {
    co_await WaitSeconds(_animationStartDelay);
    RefreshTween();
}

} // namespace LevelElements
