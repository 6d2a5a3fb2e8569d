/*
 * Opens the shop and decides whether its button wears a mark, from the player's coins and what is
 * still unpurchased.
 */
#include "ui/menu/UIShopButton.h"

#include "engine/assets/Fields.h"
#include "framework/data/TinyPlayerData.h"
#include "ui/shop/UIShopPanel.h"
#include "ui/store/ShopController.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

bool UIShopButton::ShouldEnableExclamationMark() {
    const ShopController& shop = *ShopController::Instance;
    // Both types must be complete to silence the mark; one missing hat keeps it possible. Coins
    // exactly equal to the price are enough.
    const bool ownsEverything =
        shop.IsAllItemsPurchased(ShopItemType::Hats) && shop.IsAllItemsPurchased(ShopItemType::Skin);
    return TinyPlayerData::Coins() >= shop.GetSkinsPrice() && !ownsEverything;
}

void UIShopButton::Describe(Fields& fields) {
    fields("shopNotification", _shopNotification);
    fields.Action("G_OpenShop", this, &UIShopButton::G_OpenShop);
}

void UIShopButton::RefreshNotification() {
    _shopNotification->SetActive(ShouldEnableExclamationMark());
}

void UIShopButton::G_OpenShop() {
    UIShopPanel::Instance->Show();
    // Coins and purchases may have changed in the shop, so the mark is worked out again when it
    // closes.
    UIShopPanel::Instance->SetOnHideCallback(Guard(this, [this] { RefreshNotification(); }));
}

} // namespace UI
