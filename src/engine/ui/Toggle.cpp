/*
 * Flips a stored flag on a tap while the toggle is active and interactable.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", _isOn);
}

void Toggle::SetIsOn(bool isOn) {
    // Stored before raising, so listeners already read the new state.
    if (std::exchange(_isOn, isOn) != isOn) {
        OnValueChanged.Raise(isOn);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

} // namespace Engine
