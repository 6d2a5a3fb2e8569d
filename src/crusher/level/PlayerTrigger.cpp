/*
 * Narrows raw trigger contacts down to those of the player's snake before a spot's own hooks run,
 * and separately offers an interstitial that leads back to the gameplay panel.
 */
#include "crusher/level/PlayerTrigger.h"

#include "crusher/snake/CrusherSnakePlayer.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/screens/ScreenService.h"
#include "sdk/ads/AdsService.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

Snake::CrusherSnakePlayer* FindCrusherPlayer(const Collider& collider) {
    return collider.Host().GetComponent<Snake::CrusherSnakePlayer>();
}

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    if (Snake::CrusherSnakePlayer* player = FindCrusherPlayer(other)) {
        OnPlayerEnter(*player);
    }
}

void PlayerTrigger::OnTriggerExit(Collider& other) {
    // The exit hook takes no player, so the lookup serves only as a filter here.
    if (FindCrusherPlayer(other)) {
        OnPlayerExit();
    }
}

void OfferInterstitial(std::string_view placement) {
    AdsService& ads = Resolve<AdsService>();
    // With no ad to show, the screens are left as they are and the resume callback is never made.
    if (!ads.IsCanShowInterstitial()) {
        return;
    }
    ScreenService& screens = Resolve<ScreenService>();
    const auto resume = [&screens] { screens.ShowPanelByType(UI::UIPanelType::GAMEPLAY_PANEL, true); };
    ads.ShowInterstitial(std::string(placement), WarningPanelType::TimerPanel, Guard(&screens, resume), false);
}

} // namespace Crusher
