/*
 * Plays a particle effect and releases its object after a delay, by switching it off for reuse or
 * destroying it. OnCreate finds the components that the other methods use; the constraint may be
 * absent, the particle system may not.
 */
#include "levels/visuals/Vfx.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace LevelElements {

void Vfx::Describe(Fields& fields) {
    fields("secondsToDestroy", _secondsToDestroy)("shouldUsePool", _shouldUsePool)("playOnEnable", _playOnEnable);
}

void Vfx::OnCreate() {
    _particleSystem = Host().RequireComponent<ParticleSystem>();
    _constraint = Host().GetComponent<ParentConstraint>();
    _startSize = Host().LossyScale();
}

void Vfx::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void Vfx::OnDisable() {
    if (_constraint) {
        // Lets go of the parent, so that a pooled effect does not follow it when used again.
        _constraint->SetSource(nullptr);
    }
}

void Vfx::Play() {
    _particleSystem->Play();
    Dispose();
}

void Vfx::Dispose() {
    const auto release = [this] {
        if (_shouldUsePool) {
            Host().SetActive(false);
        } else {
            Destroy(Host());
        }
    };
    // The delay ignores the time scale, so slowed or paused game time does not hold up the
    // release.
    Tweens::DelayedCall(this, _secondsToDestroy, release).SetUnscaled().SetLink(Host());
}

Vfx& Vfx::SetParentConstraint(GameObject& parent) {
    if (_constraint) {
        _constraint->SetSource(&parent);
    }
    return *this;
}

Vfx& Vfx::SetSize(float multiplier, bool shouldMultiplyInsteadReplace) {
    // With a start size of 2, a multiplier of 1.5 gives 3 when multiplying and 1.5 when replacing.
    Host().SetLocalScale((shouldMultiplyInsteadReplace ? _startSize : Vector3::One) * multiplier);
    return *this;
}

} // namespace LevelElements
