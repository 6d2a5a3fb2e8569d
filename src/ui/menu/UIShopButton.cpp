#include "ui/menu/UIShopButton.h"

#include "engine/assets/Fields.h"
#include "framework/data/TinyPlayerData.h"
#include "ui/store/ShopController.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

bool UIShopButton::ShouldEnableExclamationMark() {
    const ShopController& shop = *ShopController::Instance;
    const bool ownsEverything =
        shop.IsAllItemsPurchased(ShopItemType::Hats) && shop.IsAllItemsPurchased(ShopItemType::Skin);
    return TinyPlayerData::Coins() >= shop.GetSkinsPrice() && !ownsEverything;
}

void UIShopButton::Describe(Fields& fields) {
    fields("shopNotification", _shopNotification);
}

void UIShopButton::RefreshNotification() {
    _shopNotification->SetActive(ShouldEnableExclamationMark());
}

} // namespace UI
