#pragma once

#include "ui/store/ShopItemConfig.h"

namespace UI {

enum class ShopItemType { Skin, Hats };

/// The catalogue of cosmetics and their prices.
class ShopConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Owned and worn on the first run.
    ShopSkinPtr DefaultSkin;
    /// In display order.
    std::vector<ShopSkinPtr> Skins;
    std::vector<ShopHatPtr> Hats;
    /// In the order in which they are offered.
    std::vector<ShopSkinPtr> SkinsGifts;
    /// The price of the first, second, ... unlock; MaxUnlockRandomPrice after the last.
    std::vector<int> UnlockRandomPrices;
    std::vector<int> UnlockHatsPrices;
    int MaxUnlockRandomPrice = 4500;
    int VideoCoinsAmount = 500;
    int GiftCompleteLevelsTarget = 5;
};

} // namespace UI
