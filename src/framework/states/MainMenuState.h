#pragma once

#include "engine/core/Event.h"
#include "framework/states/IState.h"

namespace Infrastructure {

/// Waits for the main menu panel to start the run.
class MainMenuState final : public IState {
public:
    static inline Engine::Event<> OnEnterState;

    void Enter() override { OnEnterState.Raise(); }
};

} // namespace Infrastructure
