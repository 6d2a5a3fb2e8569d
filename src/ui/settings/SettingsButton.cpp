/*
 * Opens the settings popup through the screen service on a tap. It adds only the field name and
 * the action to ButtonAction, and keeps no state.
 */
#include "ui/settings/SettingsButton.h"

#include "engine/ui/Button.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/screens/ScreenService.h"
#include "ui/core/UIPopupType.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void SettingsButton::Describe(Fields& fields) {
    fields("settingsButton", _button);
}

void SettingsButton::Button_OnClick() {
    Resolve<ScreenService>().ShowPopup(UIPopupType::SETTINGS);
}

} // namespace UI
