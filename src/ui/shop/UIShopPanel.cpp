/*
 * Runs the shop window: opens and closes it, keeps price, buttons and arrows in step with the page
 * in view, and starts purchases and reward videos. The first Show builds the pages; each Show then
 * refreshes them. Later refreshes come from page, grid and coin changes. Prices and ownership come
 * from ShopController and coins from TinyPlayerData, while the choice and unlocking of an item are
 * left to the current page.
 */
#include "ui/shop/UIShopPanel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "sdk/ads/AdsService.h"
#include "sdk/analytics/MetricsCustomEvents.h"
#include "ui/core/Labels.h"
#include "ui/counters/UICoinDataView.h"
#include "ui/counters/UIFxController.h"
#include "ui/store/ShopController.h"
#include "ui/widgets/SwapStateButton.h"
#include "ui/widgets/UIRewardeButtonView.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

constexpr const char* MoreCoinsPlacement = "get_morecoins_rv";

} // namespace

void UIShopPanel::Describe(Fields& fields) {
    fields("root", _root)("prevArrow", _prevArrow)("nextArrow", _nextArrow);
    fields("gridPrefab", _gridPrefab)("itemPrefab", _itemPrefab)("itemHatsPrefab", _itemHatsPrefab);
    fields("swipeGallery", _swipeGallery)("pages", _pages);
    fields("unlockPrice", _unlockPrice)("rewardedAmount", _rewardedAmount);
    fields("unlockItemButton", _unlockItemButton)("getMoreCoinsButton", _getMoreCoinsButton);
    fields.Action("Hide", this, &UIShopPanel::Hide);
    fields.Action("PurchaseRandomItem", this, &UIShopPanel::PurchaseRandomItem);
    fields.Action("G_GetMoreCoins", this, &UIShopPanel::G_GetMoreCoins);
    fields.Action("G_DoCurrentPageForward", this, &UIShopPanel::G_DoCurrentPageForward);
    fields.Action("G_DoCurrentPage_Bacward", this, &UIShopPanel::G_DoCurrentPage_Bacward);
}

void UIShopPanel::OnCreate() {
    Instance = this;
    // Starts closed. A hide callback that is already set runs here too.
    Hide();
}

void UIShopPanel::Show() {
    _root->SetActive(true);
    _rewardedAmount->SetText(Labels::Reward(ShopController::Instance->Config().VideoCoinsAmount));
    // The exchange sets the flag and returns its old value, so the pages are built on the first
    // Show only.
    if (!std::exchange(_isInitialized, true)) {
        BuildPages();
    }
    TinyPlayerData::OnCurrencyChanged.Add(this, [this](int) { RefreshPurchaseButtonsState(); });
    // Items can be gained or put on without the views hearing of it, as TakeGift does, so they are
    // all read afresh.
    RefreshPages();
    RefreshPurchaseButtonsState();
    UpdateArrows();
}

void UIShopPanel::Hide() {
    TinyPlayerData::OnCurrencyChanged.Remove(this);
    // A page disabled by this in the middle of a roulette hands over its prize at once, in its own
    // OnDisable.
    _root->SetActive(false);
    if (_onHideCallback) {
        _onHideCallback();
    }
}

void UIShopPanel::BuildPages() {
    const ShopConfig& config = ShopController::Instance->Config();
    // The order has to match the outer gallery, as CurrentPage uses the gallery's index on this
    // list. With fewer than two pages, at() throws.
    _pages.at(0)->PopulateItems(_gridPrefab, _itemPrefab, {config.Skins.begin(), config.Skins.end()});
    _pages.at(1)->PopulateItems(_gridPrefab, _itemHatsPrefab, {config.Hats.begin(), config.Hats.end()});
    for (const auto& page : _pages) {
        page->OnGridChange.Add(this, [this](GameObject&) { RefreshPurchaseButtonsState(); });
    }
    _swipeGallery->Initialize();
    _swipeGallery->OnPageChange.Add(this, [this](int) {
        RefreshPurchaseButtonsState();
        UpdateArrows();
    });
    RebuildLayout();
}

int UIShopPanel::GetCurrentPrice() const {
    const ShopController& shop = *ShopController::Instance;
    // Goes by the type set on the page and not by its index, so that type must fit the items the
    // page was given.
    return CurrentPage().PageTypeID() == PageType::HAT ? shop.GetHatsPrice() : shop.GetSkinsPrice();
}

bool UIShopPanel::CanUnlock() const {
    // Only the grid in view counts: with every item on it owned, the button is off even if other
    // grids still have locked ones. Coins equal to the price are enough.
    return TinyPlayerData::Coins() >= GetCurrentPrice() && !CurrentPage().GetCurrentLockedItems().empty();
}

void UIShopPanel::RefreshPurchaseButtonsState() {
    // Before the first Show there are no populated pages to take the state from.
    if (!_isInitialized) {
        return;
    }
    for (const auto& label : _unlockPrice) {
        label->SetText(std::to_string(GetCurrentPrice()));
    }
    _unlockItemButton->SetInteractable(CanUnlock());
    if (auto* looks = _unlockItemButton->Host().GetComponent<SwapStateButton>()) {
        looks->SetState(_unlockItemButton->IsInteractable());
    }
    if (auto* videoButton = _getMoreCoinsButton->GetComponent<UIRewardeButtonView>()) {
        videoButton->RefreshState();
    }
}

void UIShopPanel::RefreshPages() {
    for (const auto& page : _pages) {
        page->RefreshItems();
    }
}

void UIShopPanel::UpdateArrows() {
    // With two pages, the first shows only the next arrow and the second only the previous one.
    _prevArrow->SetActive(_swipeGallery->CurrentItem() > 0);
    _nextArrow->SetActive(_swipeGallery->CurrentItem() < _swipeGallery->MaxItemId());
}

void UIShopPanel::RebuildLayout() {
    LayoutGroup::Rebuild(Host());
}

void UIShopPanel::PurchaseRandomItem() {
    // CanUnlock does not look at a running roulette, so the button may stay pressable during one;
    // such presses are dropped here.
    if (CurrentPage().IsBusy() || !CanUnlock()) {
        return;
    }
    // Charged before the page is asked to unlock, because that raises the purchase counter and
    // with it the price. With prices of 100 and 200, the first unlock costs 100 and the label then
    // reads 200.
    TinyPlayerData::AddCoins(-GetCurrentPrice());
    UICoinDataView::Instance->OnCurrencyChanged_Handler(TinyPlayerData::Coins());
    CurrentPage().PurchaseRandomItem([this] { RefreshPurchaseButtonsState(); });
    // Shows the new price and coin balance at once; the callback above refreshes again when the
    // prize is owned.
    RefreshPurchaseButtonsState();
}

void UIShopPanel::G_GetMoreCoins() {
    AdsService& ads = Resolve<AdsService>();
    if (!ads.IsCanShowRewarded()) {
        return;
    }
    const auto pay = [this] {
        TinyPlayerData::AddCoins(ShopController::Instance->Config().VideoCoinsAmount);
        UIFxController::Instance->TransferToCounter(CurrencyType::Coins, _getMoreCoinsButton->Position().XY(), {});
    };
    // Reported after the availability check, so a press with no video to show is not counted.
    TessivarSDK::MetricsCustomEvents::NotifyRewardedClick(MoreCoinsPlacement);
    ads.ShowRewarded(MoreCoinsPlacement, Guard(this, pay), Guard(this, [this] { RefreshPurchaseButtonsState(); }));
}

} // namespace UI
