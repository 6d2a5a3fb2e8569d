/*
 * Runs a timed splash and reports its end once to whoever subscribed for this showing.
 */
#include "ui/menu/UILoadLevelPanel.h"

#include "engine/assets/Fields.h"
#include "ui/ads/SplashPanel.h"

using namespace Engine;

namespace UI {

namespace {

constexpr float SplashSeconds = 1.5f;

} // namespace

void UILoadLevelPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("panel", _panel);
}

void UILoadLevelPanel::OnShow() {
    _panel->OnComplete.Add(this, &UILoadLevelPanel::OnSplashComplete_Handler);
    _panel->Enable(SplashSeconds);
}

void UILoadLevelPanel::OnSplashComplete_Handler() {
    // Removed here because OnShow subscribes again each time. Callers likewise have to subscribe
    // to OnComplete anew before every showing.
    _panel->OnComplete.Remove(this);
    OnComplete.Raise();
    OnComplete.Clear();
    Hide();
}

} // namespace UI
