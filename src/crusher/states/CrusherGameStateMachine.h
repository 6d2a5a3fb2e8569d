#pragma once

#include "framework/states/StateMachine.h"

namespace Infrastructure {

class CrusherServicesHub;

/// The arena's states: boot, arena loading, main menu, gameplay, result, and after a win back to arena loading.
class CrusherGameStateMachine final : public StateMachine {
public:
    explicit CrusherGameStateMachine(CrusherServicesHub& servicesHub);
};

} // namespace Infrastructure
