/*
 * Wires two buttons for as long as the popup is shown: one loads the Malvero scene and the other
 * hides the popup. The handlers are added on show and removed on hide, so repeated shows do not
 * stack them.
 */
#include "ui/popups/MenHasBeenRegeneratedPopup.h"

#include "engine/ui/Button.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/SceneMangerService.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void MenHasBeenRegeneratedPopup::Describe(Fields& fields) {
    SlidingPopup::Describe(fields);
    fields("enterMetaButton", _enterMetaButton)("closeButton", _closeButton);
}

void MenHasBeenRegeneratedPopup::OnShow() {
    SlidingPopup::OnShow();
    _enterMetaButton->OnClick.Add(this, &MenHasBeenRegeneratedPopup::EnterMetaButton_OnClick);
    _closeButton->OnClick.Add(this, &MenHasBeenRegeneratedPopup::Hide);
    RevealLater(_closeButton->Host());
}

void MenHasBeenRegeneratedPopup::OnHide() {
    SlidingPopup::OnHide();
    _enterMetaButton->OnClick.Remove(this);
    _closeButton->OnClick.Remove(this);
}

void MenHasBeenRegeneratedPopup::EnterMetaButton_OnClick() {
    // Unsubscribed before the load is requested, so a second tap cannot request it again.
    _enterMetaButton->OnClick.Remove(this);
    Resolve<SceneMangerService>().LoadScene(GameType::Malvero);
}

} // namespace UI
