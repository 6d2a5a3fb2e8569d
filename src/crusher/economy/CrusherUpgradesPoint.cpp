/*
 * Fills a progress image while the player's snake stays on the point, then opens the upgrades
 * popup. Leaving cancels the filling, empties the image and hides the popup.
 */
#include "crusher/economy/CrusherUpgradesPoint.h"

#include "crusher/arrows/ArrowMediator.h"
#include "crusher/arrows/ObjectiveArrows.h"
#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/screens/ScreenService.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

void CrusherUpgradesPoint::Describe(Fields& fields) {
    fields("progress", _progress)("fillTime", _fillTime);
}

void CrusherUpgradesPoint::OnPlayerEnter(Snake::CrusherSnakePlayer&) {
    _fillRoutine = StartCoroutine(Coroutine_Fill());
    ArrowMediator::Dismiss<ArrowToUpgradeZone>();
}

void CrusherUpgradesPoint::OnPlayerExit() {
    // Stopped first, or the routine could refill the image and open the popup after the snake has
    // left.
    _fillRoutine.Stop();
    _progress->SetFillAmount(0.0f);
    Resolve<ScreenService>().HidePopup(UI::UIPopupType::CRUSHER_UPGRADES);
    OfferInterstitial(Constants::Placements::Inter::META_UPGRADE_LEAVE);
}

Routine CrusherUpgradesPoint::Coroutine_Fill() {
    // A _fillTime of 0 skips the loop and opens the popup at once.
    for (float time = 0.0f; time < _fillTime; time += Time::DeltaTime()) {
        _progress->SetFillAmount(time / _fillTime);
        co_await EndOfFrame();
    }
    // The loop ends before it writes a full share, so the last bit is set here.
    _progress->SetFillAmount(1.0f);
    Resolve<ScreenService>().ShowPopup(UI::UIPopupType::CRUSHER_UPGRADES);
}

} // namespace Crusher
