/*
 * Pays a chest's reward in shares as the icons land, after doubling it if a video was paid for.
 * Initialize sets the amount, and _reward then holds what is still owed: the coroutine doubles it,
 * and PayOut draws it down to zero. Both buttons lead to PayOut, the main one through the video
 * and the count-up, and they stay disabled from there until the popup hides.
 */
#include "ui/popups/DoubleCurrencyPopup.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "sdk/ads/AdsService.h"
#include "ui/counters/UICoinDataView.h"
#include "ui/counters/UIFxController.h"
#include "ui/counters/UIGemsDataView.h"
#include "ui/widgets/SwapStateButton.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

constexpr int Multiplier = 2;

void LiftCounters(bool isLifted) {
    // Both counters are needed; if either is absent, neither is touched.
    if (UICoinDataView::Instance && UIGemsDataView::Instance) {
        UICoinDataView::Instance->OverrideSorting(isLifted ? 1 : 0);
        UIGemsDataView::Instance->OverrideSorting(isLifted ? 1 : 0);
    }
}

} // namespace

void DoubleCurrencyPopup::Describe(Fields& fields) {
    PopupRewardBase::Describe(fields);
    fields("rewardAmountText", _rewardAmountText)("x2RewardText", _x2RewardText);
    fields("buttonStates", _buttonStates)("iconRoot", _iconRoot);
}

void DoubleCurrencyPopup::Initialize(int reward) {
    _reward = reward;
    _rewardAmountText->SetText(std::to_string(reward));
    _x2RewardText->SetText(std::to_string(Math::SaturatingMultiply(reward, Multiplier)));
    RefreshButtonState();
}

void DoubleCurrencyPopup::OnCreate() {
    _wearButton->OnClick.Add(this, &DoubleCurrencyPopup::TakeItButton_OnClick);
    _noThanksButton->OnClick.Add(this, &DoubleCurrencyPopup::PayOut);
}

void DoubleCurrencyPopup::OnShow() {
    PopupRewardBase::OnShow();
    // The button's look is a snapshot of ad availability, so it is taken again at each show
    // instead of being kept from Initialize.
    RefreshButtonState();
    LiftCounters(true);
}

void DoubleCurrencyPopup::OnHide() {
    PopupRewardBase::OnHide();
    // PayOut leaves both buttons disabled, so they are restored here for the next show.
    SetButtonsInteractable(true);
    LiftCounters(false);
}

void DoubleCurrencyPopup::TakeItButton_OnClick() {
    AdsService& ads = Resolve<AdsService>();
    // With no video to show, the tap changes nothing and the plain reward can still be taken.
    if (!ads.IsCanShowRewarded()) {
        return;
    }
    // Disabled before the video is requested, so that no second request or plain payout can start
    // while it is pending.
    SetButtonsInteractable(false);
    const auto onPaid = [this] { StartCoroutine(Coroutine_DoubleReward()); };
    const auto onUnpaid = [this] {
        SetButtonsInteractable(true);
        RefreshButtonState();
    };
    ads.ShowRewarded(Constants::Placements::Rewarded::META_DOUBLE_CHEST_REWARD, Guard(this, onPaid),
                     Guard(this, onUnpaid));
}

void DoubleCurrencyPopup::RefreshButtonState() {
    _buttonStates->SetState(Resolve<AdsService>().IsCanShowRewarded());
}

void DoubleCurrencyPopup::SetButtonsInteractable(bool isInteractable) {
    _wearButton->SetInteractable(isInteractable);
    _noThanksButton->SetInteractable(isInteractable);
}

Routine DoubleCurrencyPopup::Coroutine_DoubleReward() {
    const int doubled = Math::SaturatingMultiply(_reward, Multiplier);
    // Counts up for about a second: a reward of 50 shows 75 when t is 0.5. The loop ends before t
    // reaches 1, so the exact total is written after it.
    for (double t = Time::DeltaTime(); t < 1.0; t += Time::DeltaTime()) {
        _rewardAmountText->SetText(std::to_string(Math::ToInt(std::lerp(_reward, doubled, t))));
        co_await NextFrame();
    }
    // PayOut splits _reward, so the doubled amount must be stored before the call.
    _reward = doubled;
    _rewardAmountText->SetText(std::to_string(_reward));
    PayOut();
}

void DoubleCurrencyPopup::PayOut() {
    SetButtonsInteractable(false);
    _iconsInFlight = UIFxController::Instance->ParticlesCount();
    // Each icon takes its share of what is left, so that no remainder is lost.
    const auto payShare = [this] {
        // With 10 coins and 3 icons the shares are 3, 3 and 4, since the last icon divides by 1.
        // The lower bound of 1 also covers a call after the count has run out: it divides by 1 and
        // pays whatever is left, even if that is 0.
        const int share = _reward / std::max(_iconsInFlight--, 1);
        _reward -= share;
        TinyPlayerData::AddCurrency(CurrencyType::CrusherCoins, share);
    };
    // The final callback pays before it hides, so whatever is still owed is credited while the
    // popup is up.
    const auto finish = [this, payShare] {
        payShare();
        Hide();
    };
    UIFxController::Instance->TransferCurrency(CurrencyType::CrusherCoins, _iconRoot->Position().XY(),
                                               UIGemsDataView::Instance->Icon().Position().XY(), Guard(this, payShare),
                                               Guard(this, finish));
}

} // namespace UI
