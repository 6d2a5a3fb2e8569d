#pragma once

#include <string_view>

namespace Infrastructure::CustomDebug {

/// The game's tagged debug log, which is silent in the shipped game.
inline void Log(std::string_view /*message*/) {}

} // namespace Infrastructure::CustomDebug
