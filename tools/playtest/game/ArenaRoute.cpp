/*
 * Finds a heading towards a goal over uneven ground. A straight line is tried first; if it is
 * blocked, a search over half-unit cells finds a way, and the furthest cell on it that can be
 * reached in a straight line is returned. Whether a cell is open is sampled once and kept across
 * calls, so Forget must be called when the ground changes.
 */
#include "playtest/game/ArenaRoute.h"

#include "crusher/snake/CrusherSnakeSatelliteController.h"

#include <queue>

namespace Playtest {

using namespace Engine;

namespace {

constexpr float CellSize = 0.5f;
/// A point counts as on the ground when that is no further away.
constexpr float Tolerance = 0.1f;
/// The goal itself may be off the ground, as a stickman in a doorway is.
constexpr float NearEnough = 1.0f;

bool IsOnGround(Vector3 point) {
    const auto ground = Snake::CrusherSnakeSatelliteController::GetClosestValidPoint(point);
    return ground && (*ground - point).WithY(0.0f).Magnitude() <= Tolerance;
}

// Tests a point every half unit, but neither the start nor the last stretch. From 0 to 3 it tests
// 0.5, 1, 1.5 and 2, then stops, being within NearEnough.
bool IsClear(Vector3 from, Vector3 to) {
    for (Vector3 point = from; Distance(point, to) > NearEnough;) {
        point = MoveTowards(point, to, CellSize);
        if (!IsOnGround(point)) {
            return false;
        }
    }
    return true;
}

Vector3 CentreOf(std::pair<int, int> cell) {
    return Vector3{static_cast<float>(cell.first), 0.0f, static_cast<float>(cell.second)} * CellSize;
}

} // namespace

Vector3 ArenaRoute::NextPoint(Vector3 from, Vector3 goal) {
    if (IsClear(from, goal)) {
        return goal;
    }

    // A* towards the goal, which settles for the nearest cell when the goal cannot be reached.
    const Cell start{Math::RoundToInt(from.x / CellSize), Math::RoundToInt(from.z / CellSize)};
    struct Visit {
        Cell previous;
        float length = 0.0f;
    };
    // The start is its own predecessor and counts as visited, so the search does not enter it
    // again.
    std::map<Cell, Visit> visits{{start, {start}}};
    // The queue pops its largest entry, so costs go in negated to bring the cheapest out first.
    std::priority_queue<std::pair<float, Cell>> frontier;
    frontier.emplace(0.0f, start);
    const auto remaining = [goal](Cell cell) { return Distance(CentreOf(cell), goal); };
    Cell best = start;
    while (!frontier.empty() && remaining(best) > NearEnough) {
        const Cell cell = frontier.top().second;
        frontier.pop();
        best = remaining(cell) < remaining(best) ? cell : best;
        for (const auto& [x, z] : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const Cell next{cell.first + x, cell.second + z};
            const float length = visits[cell].length + Distance(CentreOf(cell), CentreOf(next));
            // A cell keeps the first way found into it, so it joins the frontier only once and the
            // search ends when the open cells run out.
            if (IsOpen(next) && visits.emplace(next, Visit{cell, length}).second) {
                frontier.emplace(-length - remaining(next), next);
            }
        }
    }

    // Walks back from the far end until a cell is in a clear line, which cuts the grid's corners.
    // If none is, the start cell's own centre is returned.
    while (best != start && !IsClear(from, CentreOf(best))) {
        best = visits[best].previous;
    }
    return CentreOf(best);
}

bool ArenaRoute::IsOpen(Cell cell) {
    const auto [entry, isNew] = _isOpen.try_emplace(cell);
    if (isNew) {
        entry->second = IsOnGround(CentreOf(cell));
    }
    return entry->second;
}

} // namespace Playtest
