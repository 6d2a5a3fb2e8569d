/*
 * Ties each movement setting to its key in the config data. A key is the field's name with a small
 * first letter, so renaming one means changing the data as well.
 */
#include "crusher/configs/CrusherMovementConfig.h"

#include "engine/assets/Fields.h"

namespace Configs {

void CrusherMovementConfig::Describe(Engine::Fields& fields) {
    fields("crusherMaxScreenDist", CrusherMaxScreenDist)("crusherRotateSpeed", CrusherRotateSpeed);
    fields("crusherSpeedMultiplier", CrusherSpeedMultiplier)("overWeightSpeedMultiplier", OverWeightSpeedMultiplier);
    fields("satelliteRotateSpeed", SatelliteRotateSpeed)("satelliteSpeedMultiplier", SatelliteSpeedMultiplier);
    // OneSatellitePerLevel (-1) passes through as a plain number; whoever uses the setting has to
    // interpret it.
    fields("satelliteCount", SatelliteCount);
    fields("xSatelliteOffset", XSatelliteOffset)("zSatelliteOffset", ZSatelliteOffset);
    fields("enemyCoolingDelay", EnemyCoolingDelay)("enemyCheckingDelay", EnemyCheckingDelay);
    fields("enemyPanicRunDistance", EnemyPanicRunDistance);
    // The two ends of a range are separate entries, and their order is not checked here.
    fields("moveRound", MoveRound)("minMovePeriod", MinMovePeriod)("maxMovePeriod", MaxMovePeriod);
    fields("minMoveDistance", MinMoveDistance)("maxMoveDistance", MaxMoveDistance);
    fields("minDeltaStartTime", MinDeltaStartTime)("maxDeltaStartTime", MaxDeltaStartTime);
    fields("minMovementDistanceForSatellite", MinMovementDistanceForSatellite);
    fields("distanceForMaxSpeedForSatellite", DistanceForMaxSpeedForSatellite);
}

} // namespace Configs
