#pragma once

#include "crusher/configs/CrusherMovementConfig.h"
#include "engine/assets/Asset.h"
#include "framework/configs/CamerasConfig.h"
#include "framework/configs/EnemiesConfig.h"
#include "framework/configs/FinishConfig.h"
#include "framework/configs/LevelsConfig.h"
#include "framework/configs/MiniGamesConfig.h"
#include "framework/configs/MovementConfig.h"
#include "framework/configs/OtherSettingsConfig.h"
#include "framework/configs/SecondFinishConfig.h"
#include "framework/configs/StylesCollection.h"
#include "framework/configs/TimeConfig.h"
#include "framework/configs/VibrationConfig.h"
#include "sdk/ads/AdsConfig.h"
#include "sdk/notifications/NotificationConfig.h"
#include "snake/config/SnakeConfig.h"

namespace Engine {
class Prefab;
}

namespace Configs {

/// The game's tuning. Each scene plays with a copy of its own (ResourcesService::GameConfig), which it may change.
struct GameConfig final : Engine::Asset {
    std::shared_ptr<LevelsConfig> BaseLevels;
    std::shared_ptr<LevelsConfig> LoopLevels;
    /// Plays DebugLevel at every index, and never moves on.
    bool IsDebugMode = false;
    Engine::AssetReference DebugLevel;
    std::shared_ptr<Configs::CamerasConfig> CamerasConfig;
    Configs::AdsConfig AdsConfig;
    Configs::VibrationConfig VibrationConfig;
    std::shared_ptr<Configs::NotificationConfig> NotificationConfig;
    Configs::SnakeConfig SnakeConfig;
    Configs::MovementConfig MovementConfig;
    EnemiesConfig GlobalEnemiesConfig;
    Configs::FinishConfig FinishConfig;
    Configs::SecondFinishConfig SecondFinishConfig;
    Configs::MiniGamesConfig MiniGamesConfig;
    Configs::TimeConfig TimeConfig;
    StylesCollection StyleConfig;
    /// Seconds from the main menu to the regeneration popup.
    float DelayBeforePopupShow = 0.0f;
    int DelayMenRegeneratedPopupShowInLevels = 0;
    std::shared_ptr<LevelsConfig> BaseCrusherLevels;
    std::shared_ptr<LevelsConfig> LoopCrusherLevels;
    std::shared_ptr<Engine::Prefab> CrusherBaseLevel;
    std::shared_ptr<Configs::CamerasConfig> CrusherCamerasConfig;
    Configs::SnakeConfig CrusherSnakeConfig;
    Configs::SnakeConfig CrusherSatelliteSnakeConfig;
    Configs::CrusherMovementConfig CrusherMovementConfig;
    /// The runner level from which the arena is offered.
    int OpenMetaLevelIndex = 0;
    /// The regrowth, from 0 to 1, at which the arena's button shows its mark.
    double ExclamationMarkRecoveredPercent = 0.0;
    /// How far the nearest stickman must be for the arrow to point at it.
    float FarDistanceToNearEnemy = 0.0f;
    Configs::OtherSettingsConfig OtherSettingsConfig;

    void Describe(Engine::Fields& fields) override;
    void OnLoaded() override;

    /// Past the base list, the loop list's entry at `index` modulo its length. Empty when there is none.
    Engine::AssetReference GetLevelByIndex(int index) const;
    Engine::AssetReference GetCrusherLevelByIndex(int index) const;
    const Engine::AssetReference& GetDebugLevel() const { return DebugLevel; }
};

} // namespace Configs
