/*
 * Declares the bootstrapper of the runner scene, which owns the state machine and is reachable
 * through a static reference.
 */
#pragma once

#include "framework/startup/BootstrapperBase.h"
#include "framework/states/GameStateMachine.h"

namespace Infrastructure {

/// Starts the runner scene.
class GameBootstrapper final : public BootstrapperBase {
public:
    static inline Engine::Ref<GameBootstrapper> Instance;

    // Valid only after CreateServices, since it dereferences the pointer unchecked.
    Infrastructure::GameStateMachine& GameStateMachine() const { return *_gameStateMachine; }

private:
    ServicesHubBase& CreateServices(ICoroutineRunnerService& coroutineRunner) override;
    void OnSdkInitialized() override;
    void BeginDelayedStart() override;
    bool IsContentReady() const override;
    void StartGame() override;
    void OnApplicationFocus(bool hasFocus) override;
    Engine::Routine Coroutine_RequestNotificationPermission();

    // Its states keep references to the hub's services, so it must not be used once they are gone.
    std::unique_ptr<Infrastructure::GameStateMachine> _gameStateMachine;
};

} // namespace Infrastructure
