/*
 * Declares the shop panel, reached through a shared Instance, with the actions bound to its
 * buttons and the state they share. Show has to run once before the pages hold items. The outer
 * gallery's index selects the entry of _pages, so the two must list the same pages in the same
 * order.
 */
#pragma once

#include "ui/shop/UISwipeGalleryPage.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace UI {

/// The shop, over the main menu: a page of skins, a page of hats, a random unlock for coins and coins for a video.
class UIShopPanel final : public Engine::Component {
public:
    // Set in OnCreate, which also closes the shop.
    static inline Engine::Ref<UIShopPanel> Instance;

    void Describe(Engine::Fields& fields) override;

    void Show();
    void Hide();
    void SetOnHideCallback(Engine::Action callback) { _onHideCallback = std::move(callback); }

    // Throws std::out_of_range if the gallery's index has no entry in _pages.
    UISwipeGalleryPage& CurrentPage() const { return *_pages.at(_swipeGallery->CurrentItem()); }
    int GetCurrentPrice() const;
    void RefreshPurchaseButtonsState();
    void RefreshPages();
    void UpdateArrows();
    void RebuildLayout();

    void PurchaseRandomItem();
    void G_GetMoreCoins();
    void G_DoCurrentPageForward() { _swipeGallery->SwipeRigth(); }
    void G_DoCurrentPage_Bacward() { _swipeGallery->SwipeLeft(); }

private:
    void OnCreate() override;

    void BuildPages();
    bool CanUnlock() const;

    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::GameObject> _prevArrow;
    Engine::Ref<Engine::GameObject> _nextArrow;
    Engine::PrefabPtr _gridPrefab;
    Engine::PrefabPtr _itemPrefab;
    Engine::PrefabPtr _itemHatsPrefab;
    Engine::Ref<UISwipeGallery> _swipeGallery;
    /// Skins, then hats.
    std::vector<Engine::Ref<UISwipeGalleryPage>> _pages;
    // Each label gets the same text, the price for the current page.
    std::vector<Engine::Ref<Engine::Text>> _unlockPrice;
    Engine::Ref<Engine::Text> _rewardedAmount;
    Engine::Ref<Engine::Button> _unlockItemButton;
    Engine::Ref<Engine::GameObject> _getMoreCoinsButton;

    // Runs at the end of every Hide, if set.
    Engine::Action _onHideCallback;
    // Set by the first Show and not cleared again, so closing the shop keeps its pages.
    bool _isInitialized = false;
};

} // namespace UI
