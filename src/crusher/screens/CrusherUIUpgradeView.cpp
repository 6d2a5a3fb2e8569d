/*
 * Runs one upgrade row, whose next level is bought with currency or earned with a rewarded video.
 * The handlers are attached to the two button states only while the row is enabled. Both ways
 * raise the saved level by one and refresh the row, which hides itself once full. Every press on a
 * row that is not full ends by raising OnClick, so that a listener can choose the look of the rows
 * anew.
 */
#include "crusher/screens/CrusherUIUpgradeView.h"

#include "crusher/configs/CrusherUpgradesConfig.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/feedback/VibrationService.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "sdk/ads/AdsService.h"

using namespace Engine;
using namespace Infrastructure;
using Configs::CrusherUpgradesConfig;

namespace Crusher {

namespace {

std::string RewardedPlacement(CrusherUpgrades type) {
    switch (type) {
    case CrusherUpgrades::Speed:
        return Constants::Placements::Rewarded::META_SPEED_UPGRADE;
    case CrusherUpgrades::Capacity:
        return Constants::Placements::Rewarded::META_SNAKECOUNT_UPGRADE;
    case CrusherUpgrades::RecoveryRate:
        return Constants::Placements::Rewarded::META_REGENERATIONTIME_UPGRADE;
    }
    // Reached only by a value without a case above. A new upgrade needs its own placement here, or
    // its video button will throw.
    throw std::out_of_range("no placement for the upgrade " + EnumName(type));
}

} // namespace

void CrusherUIUpgradeView::Describe(Fields& fields) {
    UpgradeViewBase::Describe(fields);
    fields("upgradeType", _upgradeType);
}

bool CrusherUIUpgradeView::IsFullyUpgraded() const {
    // Saved levels count from zero: with a MaxLevel of 5, level 4 is already the top, while level
    // 3 can be raised once more.
    return TinyPlayerData::GetLevel(_upgradeType) >= CrusherUpgradesConfig::GetSetting(_upgradeType).MaxLevel - 1;
}

bool CrusherUIUpgradeView::HasMoney() const {
    const CurrencyType currency = CrusherUpgradesConfig::GetSetting(_upgradeType).PriceType;
    // The full check comes first, so that no price is looked up for a row that has no next level.
    return !IsFullyUpgraded() && TinyPlayerData::GetCurrency(currency) >= Price();
}

int CrusherUIUpgradeView::Price() const {
    return CrusherUpgradesConfig::GetPrice(_upgradeType);
}

void CrusherUIUpgradeView::SetCoinView() {
    Log::Info("{} -> SetCoinsView", Host().Name());
    UpgradeViewBase::SetCoinView();
}

void CrusherUIUpgradeView::Refresh() {
    if (IsFullyUpgraded()) {
        Host().SetActive(false);
    } else {
        // The label counts from one, so saved level 0 is shown as 1.
        WriteLabels(TinyPlayerData::GetLevel(_upgradeType) + 1, std::to_string(Price()));
    }
}

void CrusherUIUpgradeView::CoinButton_OnClick() {
    if (IsFullyUpgraded()) {
        return;
    }
    if (HasMoney()) {
        PlayFx();
        // The price is taken before the level goes up, since Price may give another figure for the
        // next level.
        TinyPlayerData::AddCurrency(CrusherUpgradesConfig::GetSetting(_upgradeType).PriceType, -Price());
        TinyPlayerData::AddLevel(_upgradeType, 1);
        Resolve<VibrationService>().Vibrate(VibrationPlaceType::Upgrade);
        Refresh();
    }
    // Also raised when the money fell short, but a fully upgraded row has returned above and
    // raises nothing.
    OnClick.Raise();
}

void CrusherUIUpgradeView::RewardedButton_OnClick() {
    if (IsFullyUpgraded()) {
        return;
    }
    AdsService& ads = Resolve<AdsService>();
    if (ads.IsCanShowRewarded()) {
        // The level and the labels change only in this callback, which is handed to the video. The
        // OnClick below is raised whether or not it has run yet.
        const auto onPaid = [this] {
            PlayFx();
            TinyPlayerData::AddLevel(_upgradeType, 1);
            Refresh();
        };
        ads.ShowRewarded(RewardedPlacement(_upgradeType), Guard(this, onPaid));
    }
    OnClick.Raise();
}

void CrusherUIUpgradeView::OnEnable() {
    CoinsState().OnClick.Add(this, &CrusherUIUpgradeView::CoinButton_OnClick);
    RewardedState().OnClick.Add(this, &CrusherUIUpgradeView::RewardedButton_OnClick);
}

void CrusherUIUpgradeView::OnDisable() {
    CoinsState().OnClick.Remove(this);
    RewardedState().OnClick.Remove(this);
}

void CrusherUIUpgradeView::SetNotification(bool isShown) {
    // Until the tutorial has been shown, requests to turn the dot off are ignored as well as
    // requests to turn it on.
    if (TinyPlayerData::IsUpgradesTutorialShowed()) {
        UpgradeViewBase::SetNotification(isShown);
    }
}

} // namespace Crusher
