/*
 * Loads the settings of clickable controls and, for a click that is allowed, runs the loaded
 * bindings before the code's listeners.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Selectable::Describe(Fields& fields) {
    fields("interactable", _isInteractable);
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", _onClick);
}

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        _onClick.Invoke();
        OnClick.Raise();
    }
}

} // namespace Engine
