/*
 * Answers what the snakes can carry, how fast they go and what an upgrade costs. The static
 * methods share one loaded asset and go through GetSetting, whose result CurrentCapacity combines
 * with the player's length level.
 */
#include "crusher/configs/CrusherUpgradesConfig.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/core/Static.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/helpers/Constants.h"

using namespace Engine;
using namespace Infrastructure;

namespace Configs {

namespace {

struct LoadedConfig {
    std::shared_ptr<CrusherUpgradesConfig> asset =
        Assets::Load<CrusherUpgradesConfig>(Constants::Paths::Configs::CRUSHER_UPGRADES_CONFIG);
};

Static<LoadedConfig> loaded;

} // namespace

PlayerUpgradeableSetting& CrusherUpgradesConfig::GetSetting(CrusherUpgrades type) {
    // The first match wins if a type is listed twice. The caller gets a reference into the shared
    // asset, so a change made through it is seen by everyone.
    for (PlayerUpgradeableSetting& setting : loaded->asset->Settings) {
        if (setting.Type == type) {
            return setting;
        }
    }
    throw ContentError(loaded->asset->Path() + ": no setting for " + EnumName(type));
}

int CrusherUpgradesConfig::CurrentCapacity() {
    // A Capacity value of 20, a multiplier of 2 and length level 5 give 20 + 2 * 5 = 30.
    // Saturation keeps huge values from wrapping round to a negative capacity.
    const int lengthBonus =
        Math::SaturatingMultiply(loaded->asset->MainGameLengthToCapacityMultiplier, TinyPlayerData::LengthLevel());
    return Math::SaturatingAdd(Math::ToInt(GetSetting(CrusherUpgrades::Capacity).Value()), lengthBonus);
}

bool CrusherUpgradesConfig::IsOverweight() {
    return TinyPlayerData::GetBones() >= CurrentCapacity();
}

float CrusherUpgradesConfig::CurrentSpeed() {
    return GetSetting(CrusherUpgrades::Speed).Value();
}

int CrusherUpgradesConfig::GetPrice(CrusherUpgrades type) {
    return GetSetting(type).Price();
}

void CrusherUpgradesConfig::Describe(Fields& fields) {
    fields("settings", Settings)("mainGameLengthToCapacityMultiplier", MainGameLengthToCapacityMultiplier);
}

} // namespace Configs
