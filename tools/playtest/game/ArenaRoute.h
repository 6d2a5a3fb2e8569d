#pragma once

#include "engine/math/Vector.h"

#include <map>

namespace Playtest {

/// Finds the way over the ground on which the arena's snake can go, by sampling it on a grid.
class ArenaRoute {
public:
    /// The point to head for in a straight line on the way from `from` to `goal`.
    Engine::Vector3 NextPoint(Engine::Vector3 from, Engine::Vector3 goal);
    /// For when the ground has changed.
    void Forget() { _isOpen.clear(); }

private:
    using Cell = std::pair<int, int>;

    bool IsOpen(Cell cell);

    std::map<Cell, bool> _isOpen;
};

} // namespace Playtest
