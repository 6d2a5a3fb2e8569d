#pragma once

#include "ui/shop/UIShopItemView.h"
#include "ui/shop/UISwipeGallery.h"

namespace Engine {
class RectTransform;
}

namespace UI {

enum class PageType { SKIN, HAT };

/// The shop's skins or its hats, in grids, and the roulette that unlocks one of the grid in view.
class UISwipeGalleryPage final : public Engine::Component {
public:
    static constexpr int GridMax = 9;

    void Describe(Engine::Fields& fields) override;

    PageType PageTypeID() const { return _pageTypeID; }
    /// The roulette is running.
    bool IsBusy() const { return _picked != nullptr; }

    /// Once.
    void PopulateItems(const Engine::PrefabPtr& gridPrefab, const Engine::PrefabPtr& shopItemPrefab,
                       const std::vector<ShopItemPtr>& items);
    void RefreshItems();
    /// Of the grid in view.
    std::vector<UIShopItemView*> GetCurrentLockedItems() const;
    /// Does nothing when the grid has no locked item. `onFinished` does not run if the shop is closed first.
    void PurchaseRandomItem(Engine::Action onFinished);

    void G_Forward() { Turn(1); }
    void G_Backward() { Turn(-1); }

    Engine::Event<Engine::GameObject&> OnGridChange;

private:
    void OnDisable() override;

    void Turn(int step);
    Engine::Routine Coroutine_Roulette(std::vector<UIShopItemView*> locked, Engine::Action onFinished);
    void GrantPrize();

    PageType _pageTypeID = PageType::SKIN;
    Engine::Ref<UISwipeGallery> _smallGallery;
    Engine::Ref<Engine::RectTransform> _gridsContainer;
    Engine::Ref<UIShopItemView> _picked;
};

} // namespace UI
