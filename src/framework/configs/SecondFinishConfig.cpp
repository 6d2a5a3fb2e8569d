/*
 * Binds the fields of the second finish and answers two questions from them: how large a
 * projectile should be for an upgrade count, and which camera settings belong to a finish state.
 * Both lookups are const and work on whatever the fields hold at that moment.
 */
#include "framework/configs/SecondFinishConfig.h"

#include "engine/assets/Fields.h"
#include "framework/configs/CamerasConfig.h"
#include "framework/helpers/MathHelper.h"

namespace Configs {

using namespace Engine;

void SecondFinishConfig::CamerasSetting::Describe(Fields& fields) {
    fields("config", Config)("stateType", StateType);
}

// IsExecuted is deliberately absent from the keys here: it is not described as a field and starts
// as false in each new entry.
void SecondFinishConfig::BossState::Describe(Fields& fields) {
    fields("pathCompletionPercent", PathCompletionPercent)("bossStateType", BossStateType);
}

void SecondFinishConfig::Describe(Fields& fields) {
    fields("camerasSettings", CamerasSettings)("finishInitialHealthPoints", FinishInitialHealthPoints);
    fields("maxBirfucationUpgradesCount", MaxBirfucationUpgradesCount);
    fields("minRadius", MinRadius)("maxRadius", MaxRadius)("moveTime", MoveTime);
    // The two scales and maxBirfucationUpgradesCount work together in GetProjectileFinalScale, so
    // changing one of the three alters projectile sizes.
    fields("minScale", MinScale)("maxScale", MaxScale)("delayBetweenShots", DelayBetweenShots);
    fields("minLevel", MinLevel)("maxLevel", MaxLevel)("minSpeed", MinSpeed)("maxSpeed", MaxSpeed);
    fields("effectDistanceMin", EffectDistanceMin)("effectDistanceMax", EffectDistanceMax);
    fields("miniGameDisposeDelay", MiniGameDisposeDelay);
    fields("coinsCountForDestroyedPillar", CoinsCountForDestroyedPillar);
    fields("delayAfterHittingPillar", DelayAfterHittingPillar);
    fields("snakeSpeedMultiplierAfterAllBulletsShooted", SnakeSpeedMultiplierAfterAllBulletsShooted);
    fields("accelerationSpeed", AccelerationSpeed)("forwardSpeedMultiplier", ForwardSpeedMultiplier);
    fields("bossStatesOnPath", BossStatesOnPath)("delayAfterBossDefeated", DelayAfterBossDefeated);
    fields("bossReward", BossReward)("reduceRadiusFromInitialState", ReduceRadiusFromInitialState);
    fields("radiusReductionSpeed", RadiusReductionSpeed);
}

Vector3 SecondFinishConfig::GetProjectileFinalScale(int currentUpgrades) const {
    return Vector3::Uniform(Infrastructure::MathHelper::Remap(static_cast<float>(MaxBirfucationUpgradesCount), 1.0f,
                                                              MinScale, MaxScale, static_cast<float>(currentUpgrades)));
}

// If a state is listed twice, the first entry wins. Null is also returned when the matching entry
// has no Config, so callers cannot tell the two cases apart.
std::shared_ptr<CamerasConfig> SecondFinishConfig::GetCamerasConfigByType(SecondFinishStateType state) const {
    const auto found = std::ranges::find(CamerasSettings, state, &CamerasSetting::StateType);
    return found == CamerasSettings.end() ? nullptr : found->Config;
}

} // namespace Configs
