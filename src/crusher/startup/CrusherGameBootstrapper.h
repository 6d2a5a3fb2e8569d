/*
 * Gives the arena scene one access point to its game state machine, which the bootstrapper owns.
 */
#pragma once

#include "crusher/states/CrusherGameStateMachine.h"
#include "framework/startup/BootstrapperBase.h"

namespace Crusher {

/// Starts the arena scene.
class CrusherGameBootstrapper final : public Infrastructure::BootstrapperBase {
public:
    // Set at the start of CreateServices, before the hub is built.
    static inline Engine::Ref<CrusherGameBootstrapper> Instance;

    // Call only after CreateServices, which makes the machine.
    Infrastructure::CrusherGameStateMachine& GameStateMachine() const { return *_gameStateMachine; }

private:
    Infrastructure::ServicesHubBase& CreateServices(Infrastructure::ICoroutineRunnerService& coroutineRunner) override;
    bool IsContentReady() const override;
    void StartGame() override;

    std::unique_ptr<Infrastructure::CrusherGameStateMachine> _gameStateMachine;
};

} // namespace Crusher
