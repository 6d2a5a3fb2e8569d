// The configuration assets that are little more than their fields.

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "framework/configs/CamerasConfig.h"
#include "framework/configs/CounterNProgressBarConfig.h"
#include "framework/configs/EffectsConfig.h"
#include "framework/configs/LevelsConfig.h"
#include "framework/configs/ScreensConfig.h"
#include "framework/configs/StyleConfig.h"
#include "framework/configs/UpgradesConfig.h"

namespace Configs {

using namespace Engine;

void LevelsConfig::Describe(Fields& fields) {
    fields("levels", Levels);
}

// With three levels, indexes 0 to 2 return an entry, while -1 and 3 give an empty reference
// instead of an error. PickLevel in GameConfig.cpp relies on this for negative indexes.
AssetReference LevelsConfig::operator[](int index) const {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one.
    return index >= 0 && index < Length() ? Levels[static_cast<std::size_t>(index)] : AssetReference{};
}

void CamerasConfig::Describe(Fields& fields) {
    fields("shouldAutoAdjustCamera", ShouldAutoAdjustCamera)("speed", Speed);
    fields("blendCurve", BlendCurve)("blendIfMagnitudeIsGreaterThen", BlendIfMagnitudeIsGreaterThen);
    fields("minLevel", MinLevel)("minXRotation", MinXRotation)("offsetForMinLevel", OffsetForMinLevel);
    fields("maxLevel", MaxLevel)("maxXRotation", MaxXRotation)("offsetForMaxLevel", OffsetForMaxLevel);
    fields("obstaclesOpacityNearTheCamera", ObstaclesOpacityNearTheCamera);
    fields("minAlphaDistance", MinAlphaDistance)("maxAlphaDistance", MaxAlphaDistance);
}

void FinishMaterial::Describe(Fields& fields) {
    fields("inactiveMaterial", InactiveMaterial)("circleMaterials", CircleMaterials);
}

void StyleConfig::Describe(Fields& fields) {
    fields("icon", Icon)("nextIcon", NextIcon)("backgroundSprite", BackgroundSprite);
    fields("skyBox", SkyBox)("isSpriteBackgroundUsed", IsSpriteBackgroundUsed);
    fields("waterMaterial", WaterMaterial)("waterEffect", WaterEffect);
    fields("roadBlockMaterial", RoadBlockMaterial)("islandSegmentMaterial", IslandSegmentMaterial);
    // The odd spelling is part of the key string as well as of the member, so the key and any data
    // that uses it have to change together.
    fields("finisBlockhMaterial", FinisBlockhMaterial);
    fields("isFogEnabled", IsFogEnabled)("fogColor", FogColor)("fogStart", FogStart)("fogEnd", FogEnd);
}

void CompleteRewardPriceData::Describe(Fields& fields) {
    fields("price", Price)("reward", Reward);
}

// Three of these lists hold bare prices. The reward list pairs each price with its reward, which
// is why its entries have a Describe of their own.
void UpgradesConfig::Describe(Fields& fields) {
    fields("lengthUpgradePrice", LengthUpgradePrice)("rewardUpgradesValues", RewardUpgradesValues);
    fields("damageUpgradesPrices", DamageUpgradesPrices);
    fields("projectilesCountUpgradesPrices", ProjectilesCountUpgradesPrices);
}

void EffectsConfig::Effect::Describe(Fields& fields) {
    fields("key", key)("effect", effect);
}

void EffectsConfig::Describe(Fields& fields) {
    fields("vfxs", VFXs);
}

// Scans the list from the front, so the entries need no order. The result shares ownership of the
// template and stays valid if the list changes later. Null can mean that the key is missing or
// that its entry has no template.
PrefabPtr EffectsConfig::operator[](std::string_view key) const {
    const auto found = std::ranges::find(VFXs, key, &Effect::key);
    return found == VFXs.end() ? nullptr : found->effect;
}

// The order of the list matters when two screens carry the same type, since GetScreenByType stops
// at the first match.
void ScreensConfig::Describe(Fields& fields) {
    fields("screens", Screens);
}

void CounterNProgressBarData::Describe(Fields& fields) {
    fields("key", Key)("counterColor", CounterColor);
    fields("progressBarSprite", ProgressBarSprite)("progressBarCompleteColor", ProgressBarCompleteColor);
}

void CounterNProgressBarConfig::Describe(Fields& fields) {
    fields("counterNProgressBarDatas", CounterNProgressBarDatas);
}

// Unlike the lookup in EffectsConfig, this returns a pointer into the vector itself. It owns
// nothing, and it dangles once the vector reallocates or the config is destroyed, so callers
// should not keep it for longer than that.
const CounterNProgressBarData* CounterNProgressBarConfig::operator[](std::string_view key) const {
    const auto found = std::ranges::find(CounterNProgressBarDatas, key, &CounterNProgressBarData::Key);
    return found == CounterNProgressBarDatas.end() ? nullptr : &*found;
}

} // namespace Configs
