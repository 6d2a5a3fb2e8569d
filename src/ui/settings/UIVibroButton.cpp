/*
 * Inverts the saved vibration setting on each change of the toggle, while enabled.
 */
#include "ui/settings/UIVibroButton.h"

#include "engine/ui/Toggle.h"
#include "framework/data/GameSettingsManager.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void UIVibroButton::Describe(Fields& fields) {
    fields("toggle", _toggle);
}

void UIVibroButton::OnEnable() {
    // The new value is ignored, so toggle and setting agree only if they started out in step.
    _toggle->OnValueChanged.Add(
        this, [](bool) { GameSettingsManager::SetIsVibroEnabled(!GameSettingsManager::IsVibroEnabled()); });
}

void UIVibroButton::OnDisable() {
    _toggle->OnValueChanged.Remove(this);
}

} // namespace UI
