/*
 * Adds the two reward buttons to a sliding popup; an override of OnShow must call this one to keep
 * the no-thanks delay.
 */
#include "ui/popups/PopupRewardBase.h"

#include "engine/ui/Button.h"

namespace UI {

void PopupRewardBase::Describe(Engine::Fields& fields) {
    SlidingPopup::Describe(fields);
    fields("wearButton", _wearButton)("noThanksButton", _noThanksButton);
}

void PopupRewardBase::OnShow() {
    SlidingPopup::OnShow();
    RevealLater(_noThanksButton->Host());
}

} // namespace UI
