#include "framework/startup/BootstrapperBase.h"

#include "engine/assets/Fields.h"
#include "engine/core/Application.h"
#include "engine/scene/Prefab.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "framework/startup/GameSceneReferences.h"
#include "sdk/Tessivar.h"

namespace Infrastructure {

using namespace Engine;
using TessivarSDK::Tessivar;

namespace {

constexpr int TargetFrameRate = 60;

}

void BootstrapperBase::Describe(Fields& fields) {
    fields("gameSceneReferences", _gameSceneReferences)("startDelay", _startDelay);
    fields("tessivarSDKPrefab", _tessivarSDKPrefab);
}

void BootstrapperBase::OnCreate() {
    Application::SetTargetFrameRate(TargetFrameRate);
    _gameSceneReferences->Init();
    ICoroutineRunnerService& coroutineRunner = _gameSceneReferences->CoroutineRunner();
    // The runner outlives a scene, but what the last scene started on it must not.
    coroutineRunner.StopAllCoroutines();
    _servicesHub = &CreateServices(coroutineRunner);

    if (Tessivar::IsInitialized()) {
        BeginDelayedStart();
        return;
    }
    Instantiate(_tessivarSDKPrefab);
    Tessivar::OnInitialized.Add(this, &BootstrapperBase::SDKInitialized_Handler);
}

void BootstrapperBase::SDKInitialized_Handler() {
    Tessivar::OnInitialized.Remove(this);
    OnSdkInitialized();
}

void BootstrapperBase::BeginDelayedStart() {
    StartCoroutine(Coroutine_DelayStart());
}

Routine BootstrapperBase::Coroutine_DelayStart() {
    co_await WaitSeconds(_startDelay);
    co_await WaitUntil([&] { return IsContentReady(); });
    GameSceneReferences::LoadingCanvas().SetActive(false);
    StartGame();
}

void BootstrapperBase::Update() {
    if (_servicesHub) {
        _servicesHub->Update();
    }
}

void BootstrapperBase::OnApplicationQuit() {
    TinyPlayerData::SetSessionId(std::nullopt);
}

void BootstrapperBase::OnDisable() {
    StopAllCoroutines();
    if (_servicesHub) {
        _servicesHub->Dispose();
    }
}

} // namespace Infrastructure
