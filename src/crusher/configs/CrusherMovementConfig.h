#pragma once

namespace Engine {
class Fields;
}

namespace Configs {

/// How the arena's snakes and stickmen move. A section of GameConfig; angles are in degrees, times in seconds.
struct CrusherMovementConfig {
    /// A SatelliteCount that stands for one satellite per Capacity level.
    static constexpr int OneSatellitePerLevel = -1;

    void Describe(Engine::Fields& fields);

    /// The joystick's reach, in pixels.
    float CrusherMaxScreenDist = 50.0f;
    float CrusherRotateSpeed = 360.0f;
    float CrusherSpeedMultiplier = 1.2f;
    /// Applies while the bones fill the capacity.
    float OverWeightSpeedMultiplier = 1.2f;
    float SatelliteRotateSpeed = 100.0f;
    float SatelliteSpeedMultiplier = 1.2f;
    int SatelliteCount = 5;
    /// The formation's spacing within a row and between rows.
    float XSatelliteOffset = 0.0f;
    float ZSatelliteOffset = 0.0f;

    float EnemyCoolingDelay = 3.0f;
    float EnemyCheckingDelay = 3.0f;
    float EnemyPanicRunDistance = 3.0f;

    /// Satellites wobble on a circle, or else from side to side.
    bool MoveRound = false;
    float MinMovePeriod = 1.0f;
    float MaxMovePeriod = 2.0f;
    float MinMoveDistance = 1.0f;
    float MaxMoveDistance = 3.0f;
    float MinDeltaStartTime = 0.5f;
    float MaxDeltaStartTime = 0.5f;
    /// A satellite whose step in a frame would be shorter stands still.
    float MinMovementDistanceForSatellite = 0.05f;
    float DistanceForMaxSpeedForSatellite = 2.0f;
};

} // namespace Configs
