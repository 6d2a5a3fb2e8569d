#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class Prefab;
}

namespace Infrastructure {

class GameSceneReferences;
class ICoroutineRunnerService;
class ServicesHubBase;

/// The start-up object of a scene, which must be the scene's first. It builds the hub and the state machine, waits
/// for the publisher SDK and for the first assets, then starts the game, and drives the hub until the scene is left.
class BootstrapperBase : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    /// Null if building it failed.
    ServicesHubBase* Hub() const { return _servicesHub; }
    /// Waits `startDelay` and for IsContentReady, hides the loading canvas and calls StartGame.
    virtual void BeginDelayedStart();

private:
    /// Publishes `Instance`, then builds the hub and the state machine.
    virtual ServicesHubBase& CreateServices(ICoroutineRunnerService& coroutineRunner) = 0;
    /// Only on the process's first start, when the SDK had to be waited for.
    virtual void OnSdkInitialized() { BeginDelayedStart(); }
    virtual bool IsContentReady() const = 0;
    /// Enters the first state.
    virtual void StartGame() = 0;

    void OnCreate() final;
    void Update() final;
    void OnApplicationQuit() final;
    void OnDisable() final;
    void SDKInitialized_Handler();
    Engine::Routine Coroutine_DelayStart();

    Engine::Ref<GameSceneReferences> _gameSceneReferences;
    float _startDelay = 0.0f;
    std::shared_ptr<Engine::Prefab> _tessivarSDKPrefab;
    ServicesHubBase* _servicesHub = nullptr;
};

} // namespace Infrastructure
