/*
 * Binds the members of store items to named fields; the hat and skin versions run the base one
 * first, so both also carry the price, the icon and the video flag.
 */
#include "ui/store/ShopItemConfig.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace UI {

void ShopItemConfig::Describe(Fields& fields) {
    fields("price", Price)("icon", Icon)("isRewardVideoPrice", IsRewardVideoPrice);
}

void ShopHatItemConfig::Describe(Fields& fields) {
    ShopItemConfig::Describe(fields);
    fields("prefab", Prefab);
}

void ShopSkinItemConfig::Describe(Fields& fields) {
    ShopItemConfig::Describe(fields);
    fields("snakeMaterial", SnakeMaterial)("headMaterial", HeadMaterial);
}

} // namespace UI
