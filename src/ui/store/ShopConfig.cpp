/*
 * Ties the catalogue's items, prices and gift settings to the names that Describe lists, which
 * have to match those used in the asset data.
 */
#include "ui/store/ShopConfig.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace UI {

void ShopConfig::Describe(Fields& fields) {
    fields("defaultSkin", DefaultSkin)("skins", Skins)("hats", Hats)("skinsGifts", SkinsGifts);
    fields("unlockRandomPrices", UnlockRandomPrices)("unlockHatsPrices", UnlockHatsPrices);
    fields("maxUnlockRandomPrice", MaxUnlockRandomPrice)("videoCoinsAmount", VideoCoinsAmount);
    fields("giftCompleteLevelsTarget", GiftCompleteLevelsTarget);
}

} // namespace UI
