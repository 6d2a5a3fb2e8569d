/*
 * Keeps a value within its limits and shows it through the anchors of an optional fill and handle.
 * A drag goes through SetValue, which notifies listeners, while SetValueWithoutNotify only updates
 * the display.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("min", _min)("max", _max)("value", _value)("fill", _fill)("handle", _handle);
    fields("onValueChanged", _onValueChanged);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so dragging on beyond an end raises nothing more.
    if (_value != before) {
        _onValueChanged.Invoke();
        OnValueChanged.Raise(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Math::Clamp(value, _min, _max);
    const float share = Math::InverseLerp(_min, _max, _value);
    if (_fill) {
        _fill->SetAnchors({0.0f, 0.0f}, {share, 1.0f});
    }
    if (_handle) {
        _handle->SetAnchors({share, 0.5f}, {share, 0.5f});
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) {
        const Rect rect = RectOf(Host());
        // Taken into the slider's own space, where its rectangle is measured, so a moved or scaled
        // slider still follows the finger.
        const float x = Host().InverseTransformPoint(Vector3::FromXY(event.position)).x;
        SetValue(Math::Lerp(_min, _max, Math::InverseLerp(rect.min.x, rect.max.x, x)));
    }
}

} // namespace Engine
