/*
 * Fills a shop page with grids of items and runs the roulette that unlocks a random one.
 * PurchaseRandomItem settles the winner and raises the purchase counter before any blinking, so
 * the roulette is only for show. From then until GrantPrize, _picked holds the winner and marks
 * the page as busy. Taking the coins is left to UIShopPanel, which does it before calling.
 */
#include "ui/shop/UISwipeGalleryPage.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/TinyPlayerData.h"
#include "ui/counters/UIFxController.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

/// In container widths from the container's left edge.
constexpr float FirstGridOffset = 1.5f;
constexpr float BlinkInterval = 0.3f;
constexpr float EffectSeconds = 3.0f;

// The list must not be empty, as there would be no index to return.
int AnyIndex(const std::vector<UIShopItemView*>& items) {
    return Random().Range(0, static_cast<int>(items.size()));
}

} // namespace

void UISwipeGalleryPage::Describe(Fields& fields) {
    fields("pageTypeID", _pageTypeID)("smallGallery", _smallGallery)("gridsContainer", _gridsContainer);
    fields.Action("G_Forward", this, &UISwipeGalleryPage::G_Forward);
    fields.Action("G_Backward", this, &UISwipeGalleryPage::G_Backward);
}

void UISwipeGalleryPage::PopulateItems(const PrefabPtr& gridPrefab, const PrefabPtr& shopItemPrefab,
                                       const std::vector<ShopItemPtr>& items) {
    _smallGallery->Clear();
    RectTransform* grid = nullptr;
    for (int index = 0; index < std::ssize(items); ++index) {
        // Index 0 starts a grid too, so grid is set before the first item needs it. Twenty items
        // open grids at 0, 9 and 18, the last holding two.
        if (index % GridMax == 0) {
            // Counted before the new grid is added, which makes it that grid's own index. In a
            // container 1000 wide, grid 0 goes to x = 1500 and grid 1 to x = 2500.
            const auto gridIndex = static_cast<float>(_gridsContainer->Host().ChildCount());
            grid = &Instantiate<RectTransform>(gridPrefab, &_gridsContainer->Host());
            grid->SetAnchoredPosition({(gridIndex + FirstGridOffset) * _gridsContainer->Width(), 0.0f});
        }
        Instantiate<UIShopItemView>(shopItemPrefab, &grid->Host()).Init(items[index]);
    }
    _smallGallery->OnChange.Add(this, [this](GameObject& shown) { OnGridChange.Raise(shown); });
    // Comes after the grids are made, since the gallery creates its dots from the children it has
    // at that moment.
    _smallGallery->Initialize();
}

void UISwipeGalleryPage::RefreshItems() {
    for (UIShopItemView* item : _gridsContainer->Host().GetComponentsInChildren<UIShopItemView>()) {
        item->RefreshView();
    }
}

std::vector<UIShopItemView*> UISwipeGalleryPage::GetCurrentLockedItems() const {
    // An empty gallery has a highest index of -1 and no focused child.
    if (_smallGallery->MaxItemId() < 0) {
        return {};
    }
    auto items = _smallGallery->GetFocusedChild().GetComponentsInChildren<UIShopItemView>();
    std::erase_if(items, std::mem_fn(&UIShopItemView::IsPurchased));
    return items;
}

void UISwipeGalleryPage::PurchaseRandomItem(Action onFinished) {
    std::vector<UIShopItemView*> locked = GetCurrentLockedItems();
    if (locked.empty()) {
        return;
    }
    // Drawn from the full list, before the coroutine takes it over and shrinks it, so the winner
    // need not be among the items that blink.
    _picked = locked[AnyIndex(locked)];
    // The counter sets the price of the next unlock, and each page type has its own.
    if (_pageTypeID == PageType::HAT) {
        TinyPlayerData::SetHatsPurchaseCounter(TinyPlayerData::HatsPurchaseCounter() + 1);
    } else {
        TinyPlayerData::SetSkinsPurchaseCounter(TinyPlayerData::SkinsPurchaseCounter() + 1);
    }
    StartCoroutine(Coroutine_Roulette(std::move(locked), std::move(onFinished)));
}

void UISwipeGalleryPage::OnDisable() {
    // The coins are already spent, so a page disabled during the roulette hands the prize over
    // now.
    if (_picked) {
        GrantPrize();
    }
}

void UISwipeGalleryPage::Turn(int step) {
    // No turning during a roulette, whose items blink on the grid that was in view when it
    // started.
    if (!IsBusy()) {
        _smallGallery->MoveToClild(_smallGallery->CurrentItem() + step, true);
    }
}

Routine UISwipeGalleryPage::Coroutine_Roulette(std::vector<UIShopItemView*> locked, Action onFinished) {
    // The list shrinks as the count grows, so half of the items blink.
    for (int blinks = 0; blinks < std::ssize(locked); ++blinks) {
        // Erasing keeps an item from blinking twice. Five locked items shrink to 4, 3 and 2, so
        // the loop ends after three blinks, or 0.9 s; a single item blinks once.
        const auto item = locked.begin() + AnyIndex(locked);
        (*item)->BlinkLockIcon();
        locked.erase(item);
        co_await WaitSeconds(BlinkInterval);
    }
    // Has to come before GrantPrize, which clears _picked, the parent of the effect.
    Destroy(Instantiate(UIFxController::Instance->OpenShopFX(), &_picked->Host()), EffectSeconds);
    GrantPrize();
    if (onFinished) {
        onFinished();
    }
}

void UISwipeGalleryPage::GrantPrize() {
    // Cleared before Purchase runs, so the page no longer counts as busy while others react to the
    // pick, and OnDisable cannot grant the prize a second time.
    std::exchange(_picked, nullptr)->Purchase();
}

} // namespace UI
