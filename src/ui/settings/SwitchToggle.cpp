/*
 * Animates a toggle's handle and two tints to match its value. OnCreate records the position and
 * colours of the off state, then brings the toggle in step with the saved vibration setting. From
 * there OnSwitch moves between the recorded off look and the active one, and it hears the toggle
 * only while the component is enabled.
 */
#include "ui/settings/SwitchToggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "framework/data/GameSettingsManager.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

constexpr float HandleSeconds = 0.4f;
constexpr float BackgroundSeconds = 0.6f;

} // namespace

void SwitchToggle::Describe(Fields& fields) {
    fields("uiHandleRectTransform", _uiHandleRectTransform);
    fields("backgroundActiveColor", _backgroundActiveColor)("handleActiveColor", _handleActiveColor);
}

void SwitchToggle::OnCreate() {
    const GameObject& handle = _uiHandleRectTransform->Host();
    _toggle = Host().RequireComponent<Toggle>();
    // Read before any tween runs, as this is the off position. The on position is its negation: a
    // handle placed at x = -40 slides to x = 40.
    _handlePosition = _uiHandleRectTransform->AnchoredPosition();
    _backgroundImage = handle.Parent()->RequireComponent<Image>();
    _handleImage = handle.RequireComponent<Image>();
    _backgroundDefaultColor = _backgroundImage->GetColor();
    _handleDefaultColor = _handleImage->GetColor();

    // A notification here would be taken for a tap, and flip the setting.
    _toggle->SetIsOnWithoutNotify(GameSettingsManager::IsVibroEnabled());
    // The silent set above raises no event, so the on look is started by hand. The off look is
    // already in place.
    if (_toggle->IsOn()) {
        OnSwitch(true);
    }
}

void SwitchToggle::OnEnable() {
    _toggle->OnValueChanged.Add(this, &SwitchToggle::OnSwitch);
}

void SwitchToggle::OnDisable() {
    _toggle->OnValueChanged.Remove(this);
}

void SwitchToggle::OnSwitch(bool isOn) {
    // Stops the tweens of an earlier switch, so that a quick second tap does not leave two of them
    // pulling at the same handle.
    Tweens::Kill(this);
    Tweens::AnchorPos(*_uiHandleRectTransform, isOn ? -_handlePosition : _handlePosition, HandleSeconds)
        .SetEase(Ease::InOutBack)
        .SetId(this);
    Tweens::Tint(*_backgroundImage, isOn ? _backgroundActiveColor : _backgroundDefaultColor, BackgroundSeconds)
        .SetId(this);
    Tweens::Tint(*_handleImage, isOn ? _handleActiveColor : _handleDefaultColor, HandleSeconds).SetId(this);
}

} // namespace UI
