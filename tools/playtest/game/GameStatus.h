#pragma once

#include "engine/core/Json.h"

#include <string>

namespace Playtest {

/// The class of the scene's current state, such as "MainMenuState"; empty while there is none.
std::string CurrentStateName();

/// Adds the state, panel, popups, progress, snake and balances.
void DescribeGame(Engine::Json& state);

} // namespace Playtest
