/*
 * Plays a two-step scale tween on a target object, either through StartScale or from a trigger
 * event that passes the layer mask. OnStart records the size that each pulse begins from, and the
 * sequence is kept so that a new pulse can end the one before.
 */
#include "levels/visuals/ScalerTween.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "framework/helpers/CollisionHandler.h"

using namespace Engine;

namespace LevelElements {

void ScaleTweenSettings::Describe(Fields& fields) {
    fields("endScale", EndScale)("duration", Duration)("ease", Ease);
}

Tween ScaleTweenSettings::Play(GameObject& target) const {
    return Tweens::Scale(target, EndScale, Duration).SetEase(Ease);
}

void ScalerTween::Describe(Fields& fields) {
    fields("transformToScale", _transformToScale);
    fields("inScaleSettings", _inScaleSettings)("outScaleSettings", _outScaleSettings);
    fields("shouldScaleOnTrigger", _shouldScaleOnTrigger)("collisionHandler", _collisionHandler);
    fields("layerMask", _layerMask);
}

void ScalerTween::OnEnable() {
    if (_shouldScaleOnTrigger) {
        // The handler is touched only with the switch on, here and in OnDisable, so it may stay
        // unset otherwise.
        _collisionHandler->OnEnterTrigger.Add(this, &ScalerTween::OnEnterTrigger_Handler);
    }
}

void ScalerTween::OnStart() {
    _startScale = _transformToScale->LossyScale();
}

void ScalerTween::OnDisable() {
    if (_shouldScaleOnTrigger) {
        _collisionHandler->OnEnterTrigger.Remove(this);
    }
}

void ScalerTween::OnEnterTrigger_Handler(Collider& other) {
    if (_layerMask.Contains(other.Host().Layer())) {
        StartScale();
    }
}

void ScalerTween::StartScale() {
    GameObject& target = *_transformToScale;
    // A pulse that is still running is ended and the size put back first, or quick repeats would
    // start from a size midway.
    _scaleSequence.Kill(true);
    target.SetLocalScale(_startScale);
    _scaleSequence = Tweens::MakeSequence(this);
    _scaleSequence.Append(_inScaleSettings.Play(target)).Append(_outScaleSettings.Play(target)).SetLink(target);
}

} // namespace LevelElements
