#pragma once

namespace Playtest {

class Session;

/// Adds `play`, and the game's fields of `state`.
void AddGameCommands(Session& session);

} // namespace Playtest
