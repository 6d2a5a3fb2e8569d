/*
 * Ties the click handler to the enabled state, subscribing and unsubscribing with this component
 * as the key.
 */
#include "ui/widgets/ButtonAction.h"

#include "engine/ui/Button.h"

using namespace Engine;

namespace UI {

void ButtonAction::OnEnable() {
    _button->OnClick.Add(this, &ButtonAction::Button_OnClick);
}

void ButtonAction::OnDisable() {
    _button->OnClick.Remove(this);
}

} // namespace UI
