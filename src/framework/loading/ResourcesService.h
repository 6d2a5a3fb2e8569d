#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Prefab.h"
#include "framework/hub/IService.h"

#include <map>
#include <string>

namespace Configs {
class CrusherAssetLinksConfig;
class CrusherEnemiesConfig;
class CrusherUpgradesConfig;
struct CounterNProgressBarConfig;
struct EffectsConfig;
struct GameConfig;
struct ScreensConfig;
struct UpgradesConfig;
} // namespace Configs

namespace UI {
struct RewardsConfig;
struct SlotsConfig;
} // namespace UI

namespace Infrastructure {

/// The configuration assets and the templates that are loaded by path. Reading a config whose file is missing throws.
class ResourcesService final : public IService, public Engine::Object {
public:
    void Init() override;

    /// This scene's own copy.
    Configs::GameConfig& GameConfig() const;
    Configs::UpgradesConfig& UpgradesConfig() const;
    Configs::CrusherUpgradesConfig& CrusherUpgradesConfig() const;
    Configs::ScreensConfig& ScreensConfig() const;
    Configs::EffectsConfig& EffectsConfig() const;
    Configs::CounterNProgressBarConfig& CounterNProgressBarConfig() const;
    Configs::CrusherEnemiesConfig& CrusherEnemiesConfig() const;
    Configs::CrusherAssetLinksConfig& CrusherAssetLinksConfig() const;
    UI::RewardsConfig& FinishChestRewards() const;
    UI::SlotsConfig& FinishSlotsConfig() const;

    /// The debug level in debug mode.
    Engine::AssetReference LoadLevelPrefab(int levelIndex) const;
    Engine::AssetReference LoadCrusherLevelPrefab(int levelIndex) const;
    Engine::PrefabPtr LoadPlayerPrefab() const;
    Engine::PrefabPtr LoadCrusherPlayerPrefab() const;
    Engine::PrefabPtr LoadCrusherSatellitePrefab() const;

    /// Loads the asset into the pool. Once there it may only be read with `isFromPool`, and is null as another class.
    template <class T>
    std::shared_ptr<T> LoadResource(const std::string& path, bool isFromPool) {
        return std::dynamic_pointer_cast<T>(LoadPooled(path, isFromPool));
    }

    /// A copy whose sections are its own, and which shares the assets that it refers to.
    template <class T>
    static std::shared_ptr<T> Copy(const T& asset) {
        return std::make_shared<T>(asset);
    }

private:
    std::shared_ptr<Engine::Asset> LoadPooled(const std::string& path, bool isFromPool);

    std::shared_ptr<Configs::GameConfig> _gameConfig;
    std::shared_ptr<Configs::UpgradesConfig> _upgradesConfig;
    std::shared_ptr<Configs::CrusherUpgradesConfig> _crusherUpgradesConfig;
    std::shared_ptr<Configs::ScreensConfig> _screensConfig;
    std::shared_ptr<Configs::EffectsConfig> _effectsConfig;
    std::shared_ptr<Configs::CounterNProgressBarConfig> _counterNProgressBarConfig;
    std::shared_ptr<Configs::CrusherEnemiesConfig> _crusherEnemiesConfig;
    std::shared_ptr<Configs::CrusherAssetLinksConfig> _crusherAssetLinksConfig;
    std::shared_ptr<UI::RewardsConfig> _finishChestRewards;
    std::shared_ptr<UI::SlotsConfig> _finishSlotsConfig;
    std::map<std::string, std::shared_ptr<Engine::Asset>> _resourcesPool;
};

} // namespace Infrastructure
