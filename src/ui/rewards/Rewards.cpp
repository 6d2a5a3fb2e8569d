/*
 * Credits the rewards of the chest and reports how the claim ended. Plain currency is paid at
 * once; the other kinds pass PayAfterVideo, which holds the payment back until a rewarded video
 * has paid. Hats and skins are then bought through GrantItem and presented in a popup that takes
 * over the completion action. The index must be set by Initialize before Claim, because it is sent
 * with the opened slot.
 */
#include "ui/rewards/Rewards.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/screens/ScreenService.h"
#include "sdk/Tessivar.h"
#include "sdk/ads/AdsService.h"
#include "ui/gameplay/UIGamePlayPanel.h"
#include "ui/popups/WonItemPopups.h"
#include "ui/store/ShopController.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

// The popup is filled before it is shown, so it does not open without its prize. Popup must be the
// class registered for `type`, or the reference cast throws std::bad_cast.
template <class Popup, class Prize>
void Present(UIPopupType type, const Prize& prize, const Action& onComplete) {
    ScreenService& screens = Resolve<ScreenService>();
    dynamic_cast<Popup&>(*screens.GetPopup(type)).Initialize(prize, onComplete);
    screens.ShowPopup(type);
}

} // namespace

void RewardBase::Describe(Fields& fields) {
    fields("icon", Icon)("type", Type)("id", ID);
}

void RewardBase::PayAfterVideo(Action pay, Action onUnpaid) {
    AdsService& ads = Resolve<AdsService>();
    if (ads.IsCanShowRewarded()) {
        ads.ShowRewarded(Constants::Placements::Rewarded::COMPLETE_CHEST_REWARD, Guard(this, std::move(pay)),
                         std::move(onUnpaid));
    } else if (onUnpaid) {
        // Having no video ready counts as unpaid, so the caller gets its answer at once and is not
        // left waiting.
        onUnpaid();
    }
}

void RewardBase::GrantItem(const ShopItemPtr& item) const {
    TessivarSDK::Tessivar::NotifyRewardSlotOpened(_index);
    // The pointer cast gives null when another panel is current, and then no slots are hidden.
    if (auto* panel = dynamic_cast<UIGamePlayPanel*>(Resolve<ScreenService>().CurrentPanel())) {
        panel->HideSlots();
    }
    ShopController::Instance->Purchase(item, false);
}

void CurrencyReward::Describe(Fields& fields) {
    RewardBase::Describe(fields);
    fields("currency", Currency)("amount", Amount);
}

// The second action has no name because this claim needs no video and so cannot end unpaid.
void CurrencyReward::Claim(Action onComplete, Action) {
    TessivarSDK::Tessivar::NotifyRewardSlotOpened(Index());
    TinyPlayerData::AddCurrency(Currency, Amount);
    if (onComplete) {
        onComplete();
    }
}

void GreatCurrencyReward::Claim(Action onComplete, Action onUnpaid) {
    // The qualified call skips virtual dispatch, which would lead back here and ask for another
    // video. The unpaid action is left empty, since payment is certain by then.
    PayAfterVideo([this, onComplete] { CurrencyReward::Claim(onComplete, {}); }, std::move(onUnpaid));
}

void HatReward::Describe(Fields& fields) {
    RewardBase::Describe(fields);
    fields("hatItemConfig", HatConfig);
}

void HatReward::Claim(Action onComplete, Action onUnpaid) {
    // The hat is purchased before its popup opens, and completion is left to the popup.
    const auto pay = [this, onComplete] {
        GrantItem(HatConfig);
        Present<WonHatPopup>(UIPopupType::WON_HAT_REWARD, *this, onComplete);
    };
    PayAfterVideo(pay, std::move(onUnpaid));
}

bool HatReward::IsWorthOffering() const {
    return !ShopController::Instance->IsPurchased(HatConfig) && HatConfig != ShopController::PickedHatItem();
}

void SkinReward::Describe(Fields& fields) {
    RewardBase::Describe(fields);
    fields("skinItemConfig", SkinItemConfig);
}

void SkinReward::Claim(Action onComplete, Action onUnpaid) {
    const auto pay = [this, onComplete] {
        GrantItem(SkinItemConfig);
        Present<WonSkinPopup>(UIPopupType::WON_SKIN_REWARD, SkinItemConfig, onComplete);
    };
    PayAfterVideo(pay, std::move(onUnpaid));
}

bool SkinReward::IsWorthOffering() const {
    ShopController& shop = *ShopController::Instance;
    // The current gift is left out, so that the chest does not offer a skin already set aside as
    // the gift.
    return !shop.IsPurchased(SkinItemConfig) && SkinItemConfig != shop.GetCurrentGiftConfig();
}

void RewardsConfig::Describe(Fields& fields) {
    fields("commonRewards", CommonRewards)("secondSlotRewards", SecondSlotRewards)("rareRewards", RareRewards);
}

void SlotsConfig::Describe(Fields& fields) {
    fields("slots", Slots);
}

} // namespace UI
