/*
 * Leads from a lost level back into play: a tap locks the button, shows an interstitial if one is
 * available, and then calls LoadLevel. That method is virtual, so a derived class can change the
 * destination for both routes at once.
 */
#include "ui/results/UIFailedLevelPanel.h"

#include "engine/ui/Button.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/startup/GameBootstrapper.h"
#include "framework/states/GameStateMachine.h"
#include "framework/states/LoadGameState.h"
#include "sdk/ads/AdsService.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void UIFailedLevelPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("restratButton", _restratButton);
    fields.Action("G_RestartLevel", this, &UIFailedLevelPanel::G_RestartLevel);
}

void UIFailedLevelPanel::OnShow() {
    _restratButton->SetInteractable(true);
}

void UIFailedLevelPanel::G_RestartLevel() {
    // Locked before anything else, so that a second tap cannot request another ad or load; OnShow
    // unlocks it.
    _restratButton->SetInteractable(false);
    AdsService& ads = Resolve<AdsService>();
    if (ads.IsCanShowInterstitial()) {
        // The load is handed over as a callback, so it does not start alongside the request.
        ads.ShowInterstitial("restart_game", WarningPanelType::SplashScreen, Guard(this, [this] { LoadLevel(); }),
                             true);
    } else {
        LoadLevel();
    }
}

void UIFailedLevelPanel::LoadLevel() {
    GameBootstrapper::Instance->GameStateMachine().EnterState<LoadGameState>();
}

} // namespace UI
