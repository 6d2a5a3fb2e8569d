#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "framework/hub/IService.h"

#include <map>
#include <string>

namespace LevelElements {
class LevelController;
}

namespace Infrastructure {

class GameObjectsService;
class ResourcesService;
class StyleService;

/// Knows the runner level in play, makes its object, and loads the next one's template during the run.
class LevelsMangerService final : public IService, public Engine::Object {
public:
    Engine::Event<> OnLevelLoaded;
    Engine::Event<> OnLevelRemoved;

    LevelsMangerService(GameObjectsService& gameObjectsService, ResourcesService& resourcesService,
                        StyleService& styleService);

    /// Throws ContentError when the level lists hold no level to play.
    void Init() override;
    void Dispose() override;

    /// The first level's template has loaded.
    bool IsReady() const { return _currentLevelPrefab != nullptr; }
    /// From 0.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    /// Null before the first LoadCurrentLevel.
    LevelElements::LevelController* CurrentLevelController() const { return _currentLevelController; }

    /// Replaces the level object with one of CurrentLevelIndex.
    void LoadCurrentLevel();
    /// Moves on and saves; the level itself changes at the next LoadCurrentLevel.
    void IncreaseLevelIndex();

private:
    Engine::AssetReference SkipEmptyEntries() const;
    void PreloadNextLevel();
    void OnNextLevelLoaded(const Engine::AssetLoad<Engine::Prefab>& load);
    void CheckCurrentLevel();

    GameObjectsService& _gameObjectsService;
    ResourcesService& _resourcesService;
    StyleService& _styleService;
    /// A template stays usable for as long as it is here.
    std::map<std::string, Engine::PrefabPtr> _handles;
    Engine::AssetLoad<Engine::Prefab> _firstLoad;
    Engine::PrefabPtr _currentLevelPrefab;
    Engine::PrefabPtr _nextLevelPrefab;
    Engine::AssetReference _nextLevelPrefabReference;
    Engine::Ref<LevelElements::LevelController> _currentLevelController;
    int _currentLevelIndex = 0;
    int _prevLevelIndex = -1;
    bool _isDebugMode = false;
};

} // namespace Infrastructure
