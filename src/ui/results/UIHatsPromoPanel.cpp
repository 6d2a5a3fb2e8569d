/*
 * Offers the picked hat through _offer, and whichever way the offer is settled, clears the pick,
 * skips to the next hat and goes to the level-complete panel. A hat must be picked before the
 * panel shows, because OnShow dereferences it for the icon.
 */
#include "ui/results/UIHatsPromoPanel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/screens/ScreenService.h"
#include "snake/view/SnakePreviewController.h"
#include "ui/store/ShopController.h"
#include "ui/widgets/UIRewardeButtonView.h"

using namespace Engine;
using namespace Infrastructure;
using Snake::SnakePreviewController;

namespace UI {

namespace {

constexpr const char* Placement = "hats_preview_panel";

void MoveOnToNextHat() {
    ShopController::SetPickedHatItem(nullptr);
    ShopController::Instance->SkipActualHatConfig();
}

void ShowCompletePanel() {
    Resolve<ScreenService>().ShowPanelByType(UIPanelType::LEVEL_COMPLETE_PANEL);
}

} // namespace

void UIHatsPromoPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("rewardedButton", _rewardedButton)("hatRenderIcon", _hatRenderIcon)("noThanksButton", _noThanksButton);
    fields.Action("G_GetHat", this, &UIHatsPromoPanel::G_GetHat);
    fields.Action("G_NoThanks", this, &UIHatsPromoPanel::G_NoThanks);
}

void UIHatsPromoPanel::OnShow() {
    _offer.Open(*_rewardedButton, *_noThanksButton);
    _hatRenderIcon->SetSprite(ShopController::PickedHatItem()->Icon);
}

void UIHatsPromoPanel::OnHide() {
    if (SnakePreviewController::Instance) {
        SnakePreviewController::Instance->ClearHats();
    }
}

void UIHatsPromoPanel::G_GetHat() {
    // The hat is captured at the tap, while the pick still stands, because MoveOnToNextHat clears
    // the shared pick.
    _offer.Take(Placement, [hat = ShopController::PickedHatItem()] {
        ShopController::Instance->Purchase(hat, false);
        TinyPlayerData::SetSelectedHatName(hat->Name());
        TinyPlayerData::SetHatsPurchaseCounter(TinyPlayerData::HatsPurchaseCounter() + 1);
        // Comes after the purchase and the selection, so the shop does not move on until this hat
        // has been dealt with.
        MoveOnToNextHat();
        ShowCompletePanel();
    });
}

void UIHatsPromoPanel::G_NoThanks() {
    // When Close returns false nothing moves on, so a refused tap cannot skip a further hat.
    if (_offer.Close()) {
        MoveOnToNextHat();
        // The hat is already skipped by now; only the change of panel is left to the callback.
        _offer.AfterInterstitial(Placement, ShowCompletePanel);
    }
}

} // namespace UI
