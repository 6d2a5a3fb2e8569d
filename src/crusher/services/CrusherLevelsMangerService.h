#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Prefab.h"
#include "framework/hub/IService.h"

namespace Infrastructure {
class CrusherStyleService;
class GameObjectsService;
class ResourcesService;
} // namespace Infrastructure

namespace Crusher {

class CrusherLevelController;

/// Knows the arena in play, swaps arenas under the one base level, and loads the next one's template during the run.
class CrusherLevelsMangerService final : public Infrastructure::IService, public Engine::Object {
public:
    static constexpr std::string_view CURRENT_LEVEL_KEY = "CrusherCurrenLevelIndex";

    Engine::Event<> OnLevelLoaded;
    Engine::Event<> OnLevelRemoved;

    CrusherLevelsMangerService(Infrastructure::GameObjectsService& gameObjectsService,
                               Infrastructure::ResourcesService& resourcesService,
                               Infrastructure::CrusherStyleService& styleService);

    void Init() override;
    void Dispose() override;

    /// The first arena's load is over, successfully or not.
    bool IsReady() const { return _isReady; }
    /// From 0.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    /// The base level's; null before the first LoadCurrentLevel.
    CrusherLevelController* CurrentLevelController() const { return _currentLevelController; }

    /// Replaces the arena with one of CurrentLevelIndex. Returns whether the base level already stood.
    bool LoadCurrentLevel();
    /// Moves on and saves, except in debug mode; the arena itself changes at the next LoadCurrentLevel.
    void IncreaseLevelIndex();
    void Save() const;

private:
    void PreloadNextLevel();
    void TakeNextLevelPrefab();

    Infrastructure::GameObjectsService& _gameObjectsService;
    Infrastructure::ResourcesService& _resourcesService;
    Infrastructure::CrusherStyleService& _styleService;

    Engine::AssetLoad<Engine::Prefab> _firstLoad;
    Engine::PrefabPtr _currentLevelPrefab;
    Engine::PrefabPtr _nextLevelPrefab;
    Engine::Ref<CrusherLevelController> _currentLevelController;
    int _prevLevelIndex = -1;
    int _currentLevelIndex = 0;
    bool _isDebugMode = false;
    bool _isReady = false;
};

} // namespace Crusher
