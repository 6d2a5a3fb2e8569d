#pragma once

#include "framework/states/StateMachine.h"

namespace Infrastructure {

class ServicesHub;

/// The runner's states: boot, level loading, main menu, gameplay, result, and back to level loading.
class GameStateMachine final : public StateMachine {
public:
    explicit GameStateMachine(ServicesHub& servicesHub);
};

} // namespace Infrastructure
