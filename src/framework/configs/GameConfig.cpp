/*
 * Binds the fields of the main tuning asset to their keys, passes one value on after loading, and
 * turns level indexes into asset references. Runner and crusher levels share PickLevel, each with
 * its own base and loop lists. The debug settings play no part in that choice, so callers have to
 * check IsDebugMode themselves.
 */
#include "framework/configs/GameConfig.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Prefab.h"
#include "framework/data/TinyPlayerData.h"

namespace Configs {

using namespace Engine;

namespace {

// With 10 base levels and 4 loop levels, index 9 gives the last base entry and index 10 gives loop
// entry 2, because the modulo uses the full index.
AssetReference PickLevel(const std::shared_ptr<LevelsConfig>& base, const std::shared_ptr<LevelsConfig>& loop,
                         int index) {
    // A negative index also takes this branch when a base list exists, and comes back empty.
    if (base && index < base->Length()) {
        return (*base)[index];
    }
    // The length test also keeps the modulo below from dividing by zero.
    if (!loop || loop->Length() == 0) {
        return {};
    }
    return (*loop)[index % loop->Length()];
}

} // namespace

void GameConfig::Describe(Fields& fields) {
    fields("baseLevels", BaseLevels)("loopLevels", LoopLevels);
    fields("isDebugMode", IsDebugMode)("debugLevel", DebugLevel);
    fields("camerasConfig", CamerasConfig)("adsConfig", AdsConfig);
    fields("vibrationConfig", VibrationConfig)("notificationConfig", NotificationConfig);
    fields("snakeConfig", SnakeConfig)("movementConfig", MovementConfig)("globalEnemiesConfig", GlobalEnemiesConfig);
    fields("finishConfig", FinishConfig)("secondFinishConfig", SecondFinishConfig);
    fields("miniGamesConfig", MiniGamesConfig)("timeConfig", TimeConfig)("styleConfig", StyleConfig);
    fields("delayBeforePopupShow", DelayBeforePopupShow);
    fields("delayMenRegeneratedPopupShowInLevels", DelayMenRegeneratedPopupShowInLevels);
    fields("baseCrusherLevels", BaseCrusherLevels)("loopCrusherLevels", LoopCrusherLevels);
    fields("crusherBaseLevel", CrusherBaseLevel)("crusherCamerasConfig", CrusherCamerasConfig);
    fields("crusherSnakeConfig", CrusherSnakeConfig)("crusherSatelliteSnakeConfig", CrusherSatelliteSnakeConfig);
    fields("crusherMovementConfig", CrusherMovementConfig)("openMetaLevelIndex", OpenMetaLevelIndex);
    fields("exclamationMarkRecoveredPercent", ExclamationMarkRecoveredPercent);
    fields("farDistanceToNearEnemy", FarDistanceToNearEnemy)("otherSettingsConfig", OtherSettingsConfig);
}

// The setter is static, so the value goes to TinyPlayerData without tying it to this object. Later
// edits to the field are not passed on from here.
void GameConfig::OnLoaded() {
    Infrastructure::TinyPlayerData::SetDelayMenRegeneratedPopupShowInLevels(DelayMenRegeneratedPopupShowInLevels);
}

AssetReference GameConfig::GetLevelByIndex(int index) const {
    return PickLevel(BaseLevels, LoopLevels, index);
}

AssetReference GameConfig::GetCrusherLevelByIndex(int index) const {
    return PickLevel(BaseCrusherLevels, LoopCrusherLevels, index);
}

} // namespace Configs
