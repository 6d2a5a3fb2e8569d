/*
 * Opens one of two panels and keeps the caller's callback until G_Close hides that panel and runs
 * it.
 */
#include "ui/ads/UITestAdsPanel.h"

#include "engine/assets/Fields.h"

namespace UI {

using namespace Engine;

void UITestAdsPanel::Describe(Fields& fields) {
    fields("interstitialPanel", _interstitialPanel)("rewardedPanel", _rewardedPanel);
    fields.Action("G_Close", this, &UITestAdsPanel::G_Close);
}

void UITestAdsPanel::Open(GameObject& panel, Action onClosed) {
    _currentPanel = panel;
    _onPanelClosed = std::move(onClosed);
    panel.SetActive(true);
}

void UITestAdsPanel::G_Close() {
    if (_currentPanel) {
        _currentPanel->SetActive(false);
    }
    // The callback is taken out before it runs, so it may open another panel, and a second close
    // does not repeat it.
    if (const Action onClosed = std::exchange(_onPanelClosed, nullptr)) {
        onClosed();
    }
}

} // namespace UI
