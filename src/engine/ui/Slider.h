#pragma once

#include "engine/ui/Button.h"

namespace Engine {

class RectTransform;

/// A number picked along the width of its rectangle.
class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    /// Raised after the content's own "onValueChanged" bindings have run.
    Event<float> OnValueChanged;

    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    /// Clamps it to the range, and notifies when this changes it.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    void OnCreate() override { SetValueWithoutNotify(_value); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    Bindings _onValueChanged;
};

} // namespace Engine
