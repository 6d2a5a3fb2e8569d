#include "framework/loading/ResourcesService.h"

#include "crusher/configs/CrusherAssetLinksConfig.h"
#include "crusher/configs/CrusherEnemiesConfig.h"
#include "crusher/configs/CrusherUpgradesConfig.h"
#include "engine/core/Errors.h"
#include "framework/configs/CounterNProgressBarConfig.h"
#include "framework/configs/EffectsConfig.h"
#include "framework/configs/GameConfig.h"
#include "framework/configs/ScreensConfig.h"
#include "framework/configs/UpgradesConfig.h"
#include "framework/helpers/Constants.h"
#include "ui/rewards/Rewards.h"

namespace Infrastructure {

using namespace Engine;
using namespace Constants::Paths::Configs;
using namespace Constants::Paths::Game;

namespace {

template <class T>
void LoadIfPresent(std::shared_ptr<T>& config, std::string_view path) {
    config = Assets::Exists(path) ? Assets::Load<T>(path) : nullptr;
}

template <class T>
T& Require(const std::shared_ptr<T>& config, std::string_view path) {
    if (!config) {
        throw ContentError(fmt::format("{} is not loaded", path));
    }
    return *config;
}

} // namespace

void ResourcesService::Init() {
    LoadIfPresent(_upgradesConfig, UPGRADES_CONFIG);
    LoadIfPresent(_crusherUpgradesConfig, CRUSHER_UPGRADES_CONFIG);
    _gameConfig = Copy(*Assets::Load<Configs::GameConfig>(GAME_CONFIG));
    LoadIfPresent(_screensConfig, SCREENS_CONFIG);
    LoadIfPresent(_effectsConfig, EFFECTS_CONFIG);
    LoadIfPresent(_counterNProgressBarConfig, COUNTER_N_PROGRESSBAR_CONFIG);
    LoadIfPresent(_crusherEnemiesConfig, CRUSHER_ENEMIES_CONFIG);
    LoadIfPresent(_crusherAssetLinksConfig, CRUSHER_ASSETS_CONFIG);
    LoadIfPresent(_finishChestRewards, FINISH_CHEST_REWARDS_CONFIG);
    LoadIfPresent(_finishSlotsConfig, FINISH_SLOTS_CONFIG);
}

Configs::GameConfig& ResourcesService::GameConfig() const {
    return Require(_gameConfig, GAME_CONFIG);
}

Configs::UpgradesConfig& ResourcesService::UpgradesConfig() const {
    return Require(_upgradesConfig, UPGRADES_CONFIG);
}

Configs::CrusherUpgradesConfig& ResourcesService::CrusherUpgradesConfig() const {
    return Require(_crusherUpgradesConfig, CRUSHER_UPGRADES_CONFIG);
}

Configs::ScreensConfig& ResourcesService::ScreensConfig() const {
    return Require(_screensConfig, SCREENS_CONFIG);
}

Configs::EffectsConfig& ResourcesService::EffectsConfig() const {
    return Require(_effectsConfig, EFFECTS_CONFIG);
}

Configs::CounterNProgressBarConfig& ResourcesService::CounterNProgressBarConfig() const {
    return Require(_counterNProgressBarConfig, COUNTER_N_PROGRESSBAR_CONFIG);
}

Configs::CrusherEnemiesConfig& ResourcesService::CrusherEnemiesConfig() const {
    return Require(_crusherEnemiesConfig, CRUSHER_ENEMIES_CONFIG);
}

Configs::CrusherAssetLinksConfig& ResourcesService::CrusherAssetLinksConfig() const {
    return Require(_crusherAssetLinksConfig, CRUSHER_ASSETS_CONFIG);
}

UI::RewardsConfig& ResourcesService::FinishChestRewards() const {
    return Require(_finishChestRewards, FINISH_CHEST_REWARDS_CONFIG);
}

UI::SlotsConfig& ResourcesService::FinishSlotsConfig() const {
    return Require(_finishSlotsConfig, FINISH_SLOTS_CONFIG);
}

AssetReference ResourcesService::LoadLevelPrefab(int levelIndex) const {
    const Configs::GameConfig& config = GameConfig();
    return config.IsDebugMode ? config.GetDebugLevel() : config.GetLevelByIndex(levelIndex);
}

AssetReference ResourcesService::LoadCrusherLevelPrefab(int levelIndex) const {
    const Configs::GameConfig& config = GameConfig();
    return config.IsDebugMode ? config.GetDebugLevel() : config.GetCrusherLevelByIndex(levelIndex);
}

PrefabPtr ResourcesService::LoadPlayerPrefab() const {
    return Assets::Load<Prefab>(SNAKE_PLAYER);
}

PrefabPtr ResourcesService::LoadCrusherPlayerPrefab() const {
    return Assets::Load<Prefab>(CRUSHER_SNAKE_PLAYER);
}

PrefabPtr ResourcesService::LoadCrusherSatellitePrefab() const {
    return Assets::Load<Prefab>(CRUSHER_SNAKE_SATELLITE);
}

std::shared_ptr<Asset> ResourcesService::LoadPooled(const std::string& path, bool isFromPool) {
    const auto found = _resourcesPool.find(path);
    if (found == _resourcesPool.end()) {
        return _resourcesPool.emplace(path, Assets::LoadAny(path)).first->second;
    }
    if (!isFromPool) {
        throw std::invalid_argument(path + " is in the pool already");
    }
    return found->second;
}

} // namespace Infrastructure
