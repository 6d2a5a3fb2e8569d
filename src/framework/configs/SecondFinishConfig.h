#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "framework/configs/BossStateType.h"

#include <memory>
#include <vector>

namespace Engine {
class Fields;
}

namespace Configs {

struct CamerasConfig;

enum class SecondFinishStateType { EnterFinish, EnterBoss };

/// The pillars finish, its projectiles and its boss.
struct SecondFinishConfig {
    struct CamerasSetting {
        std::shared_ptr<CamerasConfig> Config;
        SecondFinishStateType StateType = SecondFinishStateType::EnterFinish;

        void Describe(Engine::Fields& fields);
    };

    /// What the boss does once the snake has come this far along its path.
    struct BossState {
        float PathCompletionPercent = 0.0f;
        LevelElements::BossStateType BossStateType = LevelElements::BossStateType::Idle;
        bool IsExecuted = false;

        void Describe(Engine::Fields& fields);
    };

    std::vector<CamerasSetting> CamerasSettings;
    std::vector<int> FinishInitialHealthPoints;
    int MaxBirfucationUpgradesCount = 0;
    float MinRadius = 0.0f;
    float MaxRadius = 0.0f;
    float MoveTime = 0.0f;
    float MinScale = 0.0f;
    float MaxScale = 0.0f;
    float DelayBetweenShots = 0.0f;
    int MinLevel = 0;
    int MaxLevel = 0;
    float MinSpeed = 0.0f;
    float MaxSpeed = 0.0f;
    float EffectDistanceMin = 0.0f;
    float EffectDistanceMax = 0.0f;
    float MiniGameDisposeDelay = 0.0f;
    int CoinsCountForDestroyedPillar = 0;
    float DelayAfterHittingPillar = 0.0f;
    float SnakeSpeedMultiplierAfterAllBulletsShooted = 0.0f;
    float AccelerationSpeed = 0.0f;
    Engine::Curve ForwardSpeedMultiplier;
    std::vector<BossState> BossStatesOnPath;
    float DelayAfterBossDefeated = 0.0f;
    int BossReward = 0;
    float ReduceRadiusFromInitialState = 0.0f;
    float RadiusReductionSpeed = 0.0f;

    void Describe(Engine::Fields& fields);

    /// The more projectiles to a shot, the smaller each.
    Engine::Vector3 GetProjectileFinalScale(int currentUpgrades) const;
    /// Null when none is set for `state`.
    std::shared_ptr<CamerasConfig> GetCamerasConfigByType(SecondFinishStateType state) const;
};

} // namespace Configs
