/*
 * Shows an interstitial warning as either a small timer or a splash. Both ways wrap the caller's
 * callback in BeginWarning, which brings this panel up, and then start the chosen inner panel for
 * the configured number of seconds.
 */
#include "ui/ads/UIInterstitialPanel.h"

#include "engine/assets/Fields.h"
#include "framework/configs/GameConfig.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "ui/ads/SplashPanel.h"
#include "ui/ads/TimerPanel.h"

namespace UI {

using namespace Engine;

namespace {

float WarningSeconds() {
    return Infrastructure::Resolve<Infrastructure::ResourcesService>().GameConfig().AdsConfig.DelayBeforeInterstitial;
}

} // namespace

void UIInterstitialPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("interSplashPanel", _interSplashPanel)("timerPanel", _timerPanel);
}

void UIInterstitialPanel::ShowTimerPanel(Action onComplete) {
    // The callback goes in before Enable, because a delay of zero completes inside that call.
    _timerPanel->OnComplete(BeginWarning(std::move(onComplete)));
    _timerPanel->Enable(WarningSeconds());
}

void UIInterstitialPanel::ShowInterSplashScreen(Action onComplete) {
    // Adding on every showing does not pile up callbacks, since the splash clears its event after
    // raising it.
    _interSplashPanel->OnComplete.Add(this, BeginWarning(std::move(onComplete)));
    _interSplashPanel->Enable(WarningSeconds());
}

Action UIInterstitialPanel::BeginWarning(Action onComplete) {
    // When no other panel followed the last ad, this one is still current, and the screen service does not show it.
    if (!IsVisible()) {
        Show();
    }
    return [this, onComplete = std::move(onComplete)] {
        Hide();
        onComplete();
    };
}

} // namespace UI
