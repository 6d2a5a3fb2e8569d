/*
 * Shrinks the listed objects together in one sequence, and switches each off when its own tween
 * completes.
 */
#include "levels/common/DisableWithScale.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace LevelElements {

void AxisScaleSettings::Describe(Fields& fields) {
    fields("shouldScale", ShouldScale)("axisValue", AxisValue);
}

void DisableWithScale::Describe(Fields& fields) {
    fields("objectsToScale", _objectsToScale)("animationCurve", _animationCurve)("scaleDuration", _scaleDuration);
    fields("xScale", _xScale)("yScale", _yScale)("zScale", _zScale);
}

void DisableWithScale::StartScale() {
    _scaleSequence = Tweens::MakeSequence(this);
    for (const Ref<GameObject>& object : _objectsToScale) {
        const Vector3 scale = object->LossyScale();
        // An axis that is not scaled keeps its size: with only x enabled and a value of 0, (2, 3,
        // 1) goes to (0, 3, 1).
        const Vector3 target{_xScale.Target(scale.x), _yScale.Target(scale.y), _zScale.Target(scale.z)};
        const Tween shrink = Tweens::Scale(*object, target, _scaleDuration).SetEase(_animationCurve);
        // The reference is captured by copy, because the loop variable is gone by the time the
        // tween ends.
        _scaleSequence.Join(shrink.OnComplete([object] { object->SetActive(false); }));
    }
}

} // namespace LevelElements
