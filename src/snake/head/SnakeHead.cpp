/*
 * Turns the head smoothly toward a target that others set, and drives its animator. Initialize
 * takes the starting pose and the animator's speed; after that SetLookTarget only stores an aim,
 * and the frame update does the turning. The end of a bite comes back as an event from the
 * animation clip.
 */
#include "snake/head/SnakeHead.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "framework/helpers/MathHelper.h"

namespace Snake {

using namespace Engine;

namespace {

constexpr std::string_view START_FAIL_TRIGGER = "StartFail";
constexpr std::string_view SHOULD_OPEN_MOUTH = "IsShouldOpenMouth";

} // namespace

void SnakeHeadAnimationEvents::Describe(Fields& fields) {
    fields.Action("BiteCompleted", this, &SnakeHeadAnimationEvents::BiteCompleted);
}

void SnakeHead::Describe(Fields& fields) {
    fields("headMountPoint", _headMountPoint)("headRenderers", _headRenderers);
    fields("animator", _animator)("animationsEvents", _animationsEvents);
    fields("forwardEffectRoot", _forwardEffectRoot)("upwardEffectRoot", _upwardEffectRoot);
    fields("upwardRightEffectRoot", _upwardRightEffectRoot)("bulletSpawnRoot", _bulletSpawnRoot);
}

void SnakeHead::Initialize(float minLookLerpSpeed, float maxLookLerpSpeed, float lookLerpThreshold) {
    _minLookLerpSpeed = minLookLerpSpeed;
    _maxLookLerpSpeed = maxLookLerpSpeed;
    _lookLerpThreshold = lookLerpThreshold;
    _previousDirection = Host().Forward();
    // Aiming at the present pose keeps the head still until a first target is set.
    SetLookTarget(Host().Rotation(), _previousDirection);
    _defaultAnimationSpeed = _animator->Speed();
    _animationsEvents->OnBiteCompleted.Add(this, &SnakeHead::OnBiteCompleted_Handler);
}

void SnakeHead::SetLookTarget(Quaternion rotation, Vector3 direction) {
    _targetLookRotation = rotation;
    _newDirection = direction;
}

void SnakeHead::StartFail() {
    _animator->SetTrigger(START_FAIL_TRIGGER);
}

void SnakeHead::OpenMouth() {
    _animator->SetBool(SHOULD_OPEN_MOUTH, true);
}

void SnakeHead::CloseMouth() {
    _animator->SetBool(SHOULD_OPEN_MOUTH, false);
}

MeshRenderer& SnakeHead::HeadRenderers() const {
    return *_headRenderers;
}

void SnakeHead::UpdateLookDirection() {
    const float alignment = Dot(_previousDirection, _newDirection);
    // The further the head is from its aim, the faster it turns. With a threshold of 0.5 and
    // speeds from 5 to 15, an alignment of 0.75 lies halfway and gives 10, or 20 in hard mode.
    const float speed =
        Infrastructure::MathHelper::Remap(_lookLerpThreshold, 1.0f, _maxLookLerpSpeed, _minLookLerpSpeed, alignment) *
        (_isHardLookDirection ? LOOK_HARD_LERP_MULTIPLIER : 1.0f);
    Host().SetRotation(Slerp(Host().Rotation(), _targetLookRotation, speed * Time::DeltaTime()));
    // Read back from the real rotation, not the target, so the speed eases off as the head catches
    // up.
    _previousDirection = Host().Forward();
}

void SnakeHead::OnBiteCompleted_Handler() {
    // Undoes any change of speed made for the bite.
    _animator->SetSpeed(_defaultAnimationSpeed);
}

} // namespace Snake
