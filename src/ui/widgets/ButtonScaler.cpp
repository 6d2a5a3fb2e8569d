/*
 * Tweens the target to one scale on press and to another on release, each with its own duration
 * and ease. Both go through ScaleTo, which drops the tween in progress before it starts the next,
 * so a press and its release do not drive the scale together.
 */
#include "ui/widgets/ButtonScaler.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace UI {

void ButtonScaler::Describe(Fields& fields) {
    fields("targetTransform", _targetTransform)("isEnabled", _isScalingEnabled);
    fields("pointerDownEase", _pointerDownEase)("pointerDownDuration", _pointerDownDuration);
    fields("pointerUpEase", _pointerUpEase)("pointerUpDuration", _pointerUpDuration);
    fields("pointerDownScale", _pointerDownScale)("pointerUpScale", _pointerUpScale);
}

void ButtonScaler::OnPointerDown(const PointerEvent&) {
    ScaleTo(_pointerDownScale, _pointerDownDuration, _pointerDownEase);
}

void ButtonScaler::OnPointerUp(const PointerEvent&) {
    ScaleTo(_pointerUpScale, _pointerUpDuration, _pointerUpEase);
}

void ButtonScaler::OnDestroy() {
    // A tween still running must not outlive this component.
    if (_targetTransform) {
        Tweens::Kill(_targetTransform);
    }
}

void ButtonScaler::ScaleTo(Vector2 scale, float seconds, const Curve& ease) {
    if (!_isScalingEnabled) {
        return;
    }
    Tweens::Kill(_targetTransform);
    // Unscaled time keeps the button responsive while game time is slowed or stopped.
    Tweens::Scale(*_targetTransform, Vector3{scale.x, scale.y, scale.x}, seconds).SetEase(ease).SetUnscaled();
}

} // namespace UI
