/*
 * Gives static access to the roots of the current scene. Init stores the scene's object in a
 * file-level reference, and each static getter reads its field through that reference, so a later
 * scene's Init redirects them all. The event system and the coroutine runner are held apart from
 * it and are reused by later scenes while they live.
 */
#include "framework/startup/GameSceneReferences.h"

#include "engine/assets/Fields.h"
#include "engine/camera/CameraBrain.h"
#include "engine/scene/Prefab.h"
#include "framework/routines/AddressableCoroutineService.h"

namespace Infrastructure {

using namespace Engine;

namespace {

Ref<GameSceneReferences> published;
Ref<GameObject> eventSystem;
Ref<CoroutineRunnerService> coroutineRunner;

} // namespace

GameObject& GameSceneReferences::GameRoot() {
    return *published->_gameRoot;
}

GameObject& GameSceneReferences::UiRoot() {
    return *published->_uiRoot;
}

CameraBrain& GameSceneReferences::CameraBrain() {
    return *published->_cameraBrain;
}

AddressableCoroutineService& GameSceneReferences::AddressableCoroutineService() {
    return *published->_addressableCoroutineService;
}

GameObject& GameSceneReferences::LoadingCanvas() {
    return *published->_loadingCanvas;
}

void GameSceneReferences::Describe(Fields& fields) {
    fields("gameRoot", _gameRoot)("uiRoot", _uiRoot)("cameraBrain", _cameraBrain);
    fields("addressableCoroutineService", _addressableCoroutineService)("loadingCanvas", _loadingCanvas);
    fields("coroutineRunnerPrefab", _coroutineRunnerPrefab)("eventSystemPrefab", _eventSystemPrefab);
}

void GameSceneReferences::Init() {
    // A live event system from an earlier scene is kept, so that a second one is not made beside
    // it.
    if (!eventSystem.IsAlive()) {
        eventSystem = Instantiate(_eventSystemPrefab);
        eventSystem->KeepAcrossScenes();
    }
    if (!coroutineRunner.IsAlive()) {
        coroutineRunner = Instantiate<CoroutineRunnerService>(_coroutineRunnerPrefab);
    }
    // Replaces the previous scene's object; from here on the getters return this scene's roots.
    published = this;
}

// Returns the shared runner and not something of this scene, so each scene's object hands out the
// same one.
ICoroutineRunnerService& GameSceneReferences::CoroutineRunner() const {
    return *coroutineRunner;
}

} // namespace Infrastructure
