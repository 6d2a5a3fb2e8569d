/*
 * Keeps the upgrade rows in step with what the player can afford. While the popup is shown, a
 * currency change or a row's OnClick leads to the same refresh of the whole list. These
 * subscriptions start in OnShow and end in OnHide.
 */
#include "crusher/screens/CrusherUpgradesPopup.h"

#include "crusher/screens/CrusherUIUpgradeView.h"
#include "engine/assets/Fields.h"
#include "framework/data/TinyPlayerData.h"

using namespace Infrastructure;

namespace Crusher {

void CrusherUpgradesPopup::Describe(Engine::Fields& fields) {
    UIPopup::Describe(fields);
    fields("upgradeViews", _upgradeViews);
}

void CrusherUpgradesPopup::InitViews() {
    // In this order, as Init ends a row's wait for a video.
    for (const auto& view : _upgradeViews) {
        view->Init();
    }
    RefreshUpgradesLogic();
}

void CrusherUpgradesPopup::RefreshUpgradesLogic() {
    for (const auto& view : _upgradeViews) {
        if (view->HasMoney()) {
            view->SetCoinView();
        } else {
            // A fully upgraded row also lands here, as HasMoney is false for it whatever the
            // balance.
            view->SetRewardedView();
        }
    }
}

void CrusherUpgradesPopup::OnShow() {
    InitViews();
    // The currency and amount are ignored and all rows are refreshed, since paying for one row can
    // put another out of reach.
    TinyPlayerData::OnAnyCurrencyChanged.Add(this, [this](CurrencyType, int) { RefreshUpgradesLogic(); });
    for (const auto& view : _upgradeViews) {
        view->OnClick.Add(this, &CrusherUpgradesPopup::RefreshUpgradesLogic);
    }
}

void CrusherUpgradesPopup::OnHide() {
    for (const auto& view : _upgradeViews) {
        view->OnClick.Remove(this);
    }
    TinyPlayerData::OnAnyCurrencyChanged.Remove(this);
}

} // namespace Crusher
