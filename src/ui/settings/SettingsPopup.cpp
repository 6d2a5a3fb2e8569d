/*
 * Closes the popup from its close button, listening for clicks only between OnEnable and OnDisable
 * so that each subscription is undone.
 */
#include "ui/settings/SettingsPopup.h"

#include "engine/ui/Button.h"

using namespace Engine;

namespace UI {

void SettingsPopup::Describe(Fields& fields) {
    SlidingPopup::Describe(fields);
    fields("closeButton", _closeButton);
}

void SettingsPopup::OnEnable() {
    _closeButton->OnClick.Add(this, &SettingsPopup::Hide);
}

void SettingsPopup::OnDisable() {
    _closeButton->OnClick.Remove(this);
}

} // namespace UI
