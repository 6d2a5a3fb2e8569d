/*
 * Chooses, preloads and swaps the levels. Init starts loading the saved level, and each game start
 * preloads the one after it. LoadCurrentLevel removes the running level, takes over the preloaded
 * prefab if IncreaseLevelIndex has been called since the last load, and makes the new level.
 * _handles keeps loaded prefabs by path until Dispose, so a level that comes round again needs no
 * second load.
 */
#include "framework/loading/LevelsMangerService.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "framework/configs/GameConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/gameplay/GameService.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/GameObjectsService.h"
#include "framework/loading/StyleService.h"
#include "framework/routines/AddressableCoroutineService.h"
#include "levels/level/LevelController.h"
#include "sdk/Tessivar.h"

namespace Infrastructure {

using namespace Engine;
using TessivarSDK::Tessivar;

namespace {

int LengthOf(const std::shared_ptr<Configs::LevelsConfig>& levels) {
    // A config without this list counts as having no levels.
    return levels ? levels->Length() : 0;
}

} // namespace

LevelsMangerService::LevelsMangerService(GameObjectsService& gameObjectsService, ResourcesService& resourcesService,
                                         StyleService& styleService)
    : _gameObjectsService(gameObjectsService), _resourcesService(resourcesService), _styleService(styleService) {}

void LevelsMangerService::Init() {
    _isDebugMode = _resourcesService.GameConfig().IsDebugMode;
    Resolve<GameService>().OnGameStarted.Add(this, &LevelsMangerService::PreloadNextLevel);

    // Skipping may change the saved additional term, so the current index is read only afterwards.
    const AssetReference reference = SkipEmptyEntries();
    _currentLevelIndex = TinyPlayerData::CurrentLevelIndex();
    _firstLoad = Assets::LoadAsync<Prefab>(reference);
    // LoadCurrentLevel needs the prefab that is set here, so the first load has to have succeeded
    // before it is called. A failure leaves the prefab unset.
    _firstLoad.OnCompleted(this, [this, reference](const AssetLoad<Prefab>& load) {
        if (load.Succeeded()) {
            _currentLevelPrefab = load.Result();
            _handles[reference.path] = _currentLevelPrefab;
        }
    });
}

AssetReference LevelsMangerService::SkipEmptyEntries() const {
    const Configs::GameConfig& config = _resourcesService.GameConfig();
    const int savedIndex = TinyPlayerData::CurrentLevelIndex();
    // By then every entry that can be reached has been seen.
    const int lastIndex = savedIndex + LengthOf(config.BaseLevels) + LengthOf(config.LoopLevels);

    int index = savedIndex;
    while (_resourcesService.LoadLevelPrefab(index).IsEmpty()) {
        if (index == lastIndex) {
            throw ContentError(fmt::format("{}: every level from index {} on is empty", config.Path(), savedIndex));
        }
        Tessivar::NotifyLevelLoadFailed(index);
        ++index;
    }
    if (index != savedIndex) {
        // The skip is saved as an offset: a term of 2 and a move from index 3 to 5 give 4.
        TinyPlayerData::SetAdditionalTerm(TinyPlayerData::AdditionalTerm() + index - savedIndex);
    }
    return _resourcesService.LoadLevelPrefab(index);
}

void LevelsMangerService::Dispose() {
    Resolve<GameService>().OnGameStarted.Remove(this);
    _handles.clear();
}

void LevelsMangerService::PreloadNextLevel() {
    // Debug mode stays on one level: nothing is preloaded, and IncreaseLevelIndex does nothing
    // either.
    if (_isDebugMode) {
        return;
    }
    const int index = _currentLevelIndex + 1;
    _nextLevelPrefabReference = _resourcesService.LoadLevelPrefab(index);
    // Cleared first, so that a prefab left from an earlier preload cannot pass for this one.
    _nextLevelPrefab = nullptr;

    if (const auto loaded = _handles.find(_nextLevelPrefabReference.path); loaded != _handles.end()) {
        _nextLevelPrefab = loaded->second;
    } else if (_nextLevelPrefabReference.IsEmpty()) {
        Tessivar::NotifyLevelLoadFailed(index);
    } else {
        GameSceneReferences::AddressableCoroutineService().GetLoadingTask().StartLoading<Prefab>(
            _nextLevelPrefabReference, Guard(this, [this](const AssetLoad<Prefab>& load) { OnNextLevelLoaded(load); }));
    }
}

void LevelsMangerService::OnNextLevelLoaded(const AssetLoad<Prefab>& load) {
    if (!load.Succeeded()) {
        Log::Info("Level prefab is not loaded");
        // Starts over from the index as it now stands, which may have moved since the failed
        // request.
        PreloadNextLevel();
        return;
    }
    const PrefabPtr prefab = load.Result();
    // Filed even when it is no longer the level wanted, so a later preload can find it.
    _handles[prefab->Path()] = prefab;
    // A slow load may end after a later run has asked for another level.
    if (prefab->Path() == _nextLevelPrefabReference.path) {
        _nextLevelPrefab = prefab;
    }
}

void LevelsMangerService::LoadCurrentLevel() {
    CheckCurrentLevel();
    // Updated only after CheckCurrentLevel, which compares the old value with the current index to
    // tell a replay from a step forward.
    _prevLevelIndex = _currentLevelIndex;
    GameObject& level = _gameObjectsService.LoadLevel(_currentLevelPrefab);
    _currentLevelController = level.RequireComponent<LevelElements::LevelController>();
    _styleService.UpdateState();
    _currentLevelController->ApplyStyle(_styleService.Style());
    OnLevelLoaded.Raise();
}

void LevelsMangerService::CheckCurrentLevel() {
    // On the first load there is nothing to remove, and the prefab from Init is used.
    if (!_currentLevelController) {
        return;
    }
    Destroy(_currentLevelController->Host());
    OnLevelRemoved.Raise();

    // Equal indices mean a replay. An empty reference means that no next level was found or asked
    // for. Both keep the current prefab.
    if (_prevLevelIndex == _currentLevelIndex || _nextLevelPrefabReference.IsEmpty()) {
        return;
    }
    // The preload has not arrived, so the current prefab is used again. The reference stays, and a
    // load that ends later can still match it.
    if (!_nextLevelPrefab) {
        Log::Error("[LevelService] Next level prefab is null!");
        return;
    }
    // Emptied on use, so one preload serves for one step forward.
    _currentLevelPrefab = std::exchange(_nextLevelPrefab, nullptr);
    _nextLevelPrefabReference = {};
}

void LevelsMangerService::IncreaseLevelIndex() {
    if (_isDebugMode) {
        return;
    }
    // The level on screen does not change yet; the next LoadCurrentLevel notices that the index
    // differs from _prevLevelIndex.
    ++_currentLevelIndex;
    TinyPlayerData::SetLevelLeftToNextStyle(TinyPlayerData::LevelLeftToNextStyle() - 1);
    TinyPlayerData::SetCurrentLevelIndex(_currentLevelIndex);
}

} // namespace Infrastructure
