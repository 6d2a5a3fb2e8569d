/*
 * Keeps the saved arena index and the prefabs that go with it. Init loads the prefab of the saved
 * index, the start of a game begins loading the one after it, and LoadCurrentLevel puts an
 * instance under the base level, which is created once and then reused. The difference between
 * _prevLevelIndex and _currentLevelIndex tells a move to the next arena from a replay of the same
 * one.
 */
#include "crusher/services/CrusherLevelsMangerService.h"

#include "crusher/level/CrusherArena.h"
#include "crusher/level/CrusherLevelController.h"
#include "crusher/services/CrusherGameService.h"
#include "crusher/services/CrusherStyleService.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/configs/GameConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/GameObjectsService.h"
#include "framework/routines/AddressableCoroutineService.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

CrusherLevelsMangerService::CrusherLevelsMangerService(GameObjectsService& gameObjectsService,
                                                       ResourcesService& resourcesService,
                                                       CrusherStyleService& styleService)
    : _gameObjectsService(gameObjectsService), _resourcesService(resourcesService), _styleService(styleService) {}

void CrusherLevelsMangerService::Init() {
    // The stored number may lie outside the range, so it is clamped before it picks a prefab.
    _currentLevelIndex = Math::Clamp(Prefs::GetInt(CURRENT_LEVEL_KEY), 0, TinyPlayerData::MaxCount);
    // Equal indices mean that no move is pending.
    _prevLevelIndex = _currentLevelIndex;
    _isDebugMode = _resourcesService.GameConfig().IsDebugMode;
    // The next arena starts loading when a game starts, which leaves the length of the run for it
    // to finish.
    Resolve<CrusherGameService>().OnGameStarted.Add(this, &CrusherLevelsMangerService::PreloadNextLevel);

    _firstLoad = Assets::LoadAsync<Prefab>(_resourcesService.LoadCrusherLevelPrefab(_currentLevelIndex));
    _firstLoad.OnCompleted(this, [this](const AssetLoad<Prefab>& load) {
        _currentLevelPrefab = load.Result();
        _isReady = true;
    });
}

void CrusherLevelsMangerService::Dispose() {
    _firstLoad.Release();
    _currentLevelPrefab = nullptr;
    _nextLevelPrefab = nullptr;
}

// Works in a fixed order: the old arena goes, the prefab is chosen, the new arena is created and
// parented, and the style is applied. OnLevelLoaded comes last, so its listeners find the
// controller with its new arena and style.
bool CrusherLevelsMangerService::LoadCurrentLevel() {
    const bool hadBaseLevel = _currentLevelController != nullptr;
    if (hadBaseLevel) {
        Destroy(_currentLevelController->CrusherArena->Host());
        OnLevelRemoved.Raise();
        // With an unchanged index the present prefab is used again, which is how a lost arena is
        // replayed.
        if (_prevLevelIndex != _currentLevelIndex) {
            TakeNextLevelPrefab();
        }
    } else {
        GameObject& baseLevel = _gameObjectsService.LoadLevel(_resourcesService.GameConfig().CrusherBaseLevel);
        _currentLevelController = baseLevel.RequireComponent<CrusherLevelController>();
    }

    GameObject& arena = _gameObjectsService.LoadLevel(_currentLevelPrefab);
    arena.SetParent(&_currentLevelController->ArenaParent());
    _currentLevelController->CrusherArena = arena.RequireComponent<CrusherArena>();
    // Marks the move as done. Without it the next replay would look like another move and take the
    // preloaded prefab.
    _prevLevelIndex = _currentLevelIndex;
    _currentLevelController->ApplyStyle(_styleService.Style());
    OnLevelLoaded.Raise();
    return hadBaseLevel;
}

// Makes the preloaded prefab the current one. It was requested for the index after the one in play
// when the game started, so it fits a move of one arena. If it is not there yet, the prefab is
// loaded on the spot.
void CrusherLevelsMangerService::TakeNextLevelPrefab() {
    if (_nextLevelPrefab) {
        _currentLevelPrefab = _nextLevelPrefab;
        return;
    }
    Log::Warning("Next level prefab reference is not valid");
    // An arena that cannot be loaded at all is replaced by the last one, so that the game goes on.
    Log::Shielded([this] {
        const AssetReference reference = _resourcesService.LoadCrusherLevelPrefab(_currentLevelIndex);
        const PrefabPtr prefab = Assets::Load<Prefab>(reference.path);
        prefab->Prepare();
        // Assigned only after loading and Prepare, so a failure in either leaves the previous
        // prefab in place.
        _currentLevelPrefab = prefab;
    });
}

void CrusherLevelsMangerService::PreloadNextLevel() {
    // In debug mode the index never moves on, so there is no next arena to prepare.
    if (_isDebugMode) {
        return;
    }
    // Drops the prefab of the previous run. If the new load is still going on at the next swap,
    // TakeNextLevelPrefab then sees null and loads the right arena itself, where an old prefab
    // would bring back the arena just played.
    _nextLevelPrefab = nullptr;
    const auto onLoaded = [this](const AssetLoad<Prefab>& load) {
        _nextLevelPrefab = load.Result();
        if (!_nextLevelPrefab) {
            Log::Error("Level prefab is not loaded");
        }
    };
    GameSceneReferences::AddressableCoroutineService().GetLoadingTask().StartLoading<Prefab>(
        _resourcesService.LoadCrusherLevelPrefab(_currentLevelIndex + 1), Guard(this, onLoaded));
}

// Leaves _prevLevelIndex behind on purpose: the gap between the two is what makes the next
// LoadCurrentLevel change the prefab.
void CrusherLevelsMangerService::IncreaseLevelIndex() {
    if (!_isDebugMode) {
        ++_currentLevelIndex;
        Save();
    }
}

void CrusherLevelsMangerService::Save() const {
    Prefs::SetInt(CURRENT_LEVEL_KEY, _currentLevelIndex);
}

} // namespace Crusher
