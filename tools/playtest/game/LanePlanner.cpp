/*
 * Steers the runner's snake by scoring a grid of lanes and rows ahead of its head. Ground, food,
 * enemies, gates and hazards each add to the cells' scores, and a pass from the far end back finds
 * the path with the best sum. NextLane must be called once a frame, as it also feeds the hazards'
 * histories; it plans again only every few calls and otherwise reuses the last path. Before a
 * moving blade, the plan is also tried with various waits, to decide whether stopping pays.
 */
#include "playtest/game/LanePlanner.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/configs/MovementConfig.h"
#include "framework/helpers/Constants.h"
#include "levels/road/Food.h"
#include "levels/road/TriggersSequence.h"
#include "snake/config/SnakeConfig.h"
#include "snake/enemy/SnakeEnemy.h"
#include "snake/enemy/SnakeEnemyController.h"
#include "snake/level/ScaleTrigger.h"
#include "snake/level/SnakeLevel.h"
#include "snake/model/SnakeModel.h"
#include "snake/player/SnakePlayerController.h"

namespace Playtest {

using namespace Engine;
using Snake::TriggerType;

namespace {

// Lane 0 is at x = -3.5 and lane 14 at 0.
constexpr float LaneWidth = 0.25f;
constexpr float LeftmostX = -3.5f;
constexpr float RowLength = 0.5f;
// Two lanes of 0.25 to a row of 0.5 allow at most 45 degrees of turn.
constexpr int MaxLanesPerRow = 2;
constexpr int FramesBetweenPlans = 3;
/// The snake follows the thumb with a lag, so it is steered for a row this far along the path.
constexpr int AimedRow = 2;

constexpr float DeathScore = -1000.0f;
constexpr float EdgeScore = -20.0f;
constexpr float NearEdgeScore = -0.05f;
constexpr float BumpScore = -3.0f;
// Multiplied by the square of the lanes crossed, so gentle turns win: two lanes in one row cost
// 0.06, but one lane in each of two rows only 0.03.
constexpr float LaneChangeScore = -0.015f;
/// All else being equal, the middle leaves the most choices.
constexpr float OffCenterScore = -0.002f;

/// The snake stops for a blade only this far ahead of it, and only when that gains this many levels.
constexpr float NearestStop = 2.0f;
constexpr float FurthestStop = 5.0f;
constexpr float WorthWaitingFor = 6.0f;
// Waits are tried in steps of 12 frames up to 180, which makes 15 extra plans at most.
constexpr int WaitStep = 12;
constexpr int LongestWait = 180;

constexpr float FoodReach = 0.55f;
constexpr float BiteReach = 0.3f;
constexpr float GateMargin = 0.3f;
constexpr int GateRows = 2;
constexpr float Clearance = 0.3f;
/// How far ahead of itself the head feels an obstacle.
constexpr float SensorReach = 1.2f;
constexpr float SnakeHeight = 1.3f;

float LaneX(int lane) {
    return LeftmostX + LaneWidth * static_cast<float>(lane);
}

int RowAt(float z) {
    // Rounds down also below zero, so z = -0.2 is in row -1 and not in row 0.
    return Math::FloorToInt(z / RowLength);
}

float RowZ(int row) {
    return (static_cast<float>(row) + 0.5f) * RowLength;
}

// The change in level from passing the gate. At level 10, multiplying by 3 gains 20 and dividing
// by 4 loses 7.5. The divisor is kept at 1 or more, which rules out dividing by zero.
float GateGain(const Snake::ScaleTrigger& gate, float level) {
    const auto number = static_cast<float>(gate.LevelToAdd());
    // A gate of this kind at level 1 or below is scored like a fall, whatever its number.
    if (gate.IsNegateGates() && level <= 1.0f) {
        return DeathScore;
    }
    switch (gate.Type()) {
    case TriggerType::Add:
        return number;
    case TriggerType::Subtract:
        return -number;
    case TriggerType::Multiply:
        return level * (number - 1.0f);
    default:
        return level / std::max(number, 1.0f) - level;
    }
}

// The lists are gathered once for the level, so their users have to check with IsThere at each use
// whether a component still exists and is active.
template <class T>
std::vector<Ref<T>> Collect(const GameObject& level) {
    const std::vector<T*> found = level.GetComponentsInChildren<T>(true);
    return {found.begin(), found.end()};
}

template <class T>
bool IsThere(const Ref<T>& component) {
    return component.IsAlive() && component->Host().IsActiveInHierarchy();
}

} // namespace

LanePlanner::LanePlanner(const GameObject& level, float caution)
    : _caution(caution), _food(Collect<LevelElements::Food>(level)),
      _gates(Collect<LevelElements::TriggersSequence>(level)), _enemies(Collect<Snake::SnakeEnemy>(level)) {
    const LayerMask hazards = LayerMask::Named({"Obstacles", "Damagers"});
    for (Collider* collider : level.GetComponentsInChildren<Collider>(true)) {
        if (hazards.Contains(collider->Host().Layer())) {
            _hazards.emplace_back(*collider);
        }
    }
}

std::optional<float> LanePlanner::NextLane(Snake::SnakePlayerController& snake, Vector3 head) {
    // Done on frames without a plan too, since a gap would throw off the periods that Hazard
    // finds.
    for (Hazard& hazard : _hazards) {
        hazard.Watch();
    }
    if (--_framesToNextPlan <= 0) {
        _framesToNextPlan = FramesBetweenPlans;
        // A snapshot that the whole plan works from. stepPerFrame is the distance covered in one
        // frame, which turns distances into arrival times.
        _runner = {.head = head,
                   .level = static_cast<float>(snake.Level().CurrentSnakeLevel()),
                   .radius = snake.Model().NodeScaleMultiplier() * snake.SnakeConfig().DiameterMultiplier(),
                   .length = snake.Model().Length(),
                   .stepPerFrame = snake.MovementConfig().ForwardSpeed * Time::FrameLength};
        Plan();
    }
    // With no road under the head there is nothing to steer on, so no lane is given even though a
    // path exists.
    if (!GroundAt(RowAt(head.z)).hasRoad) {
        return std::nullopt;
    }
    return LaneX(_path[AimedRow]);
}

void LanePlanner::Plan() {
    _firstRow = RowAt(_runner.head.z);
    for (Hazard& hazard : _hazards) {
        // The search for a period is long, so it is spent only on hazards that this plan will
        // score.
        if (IsInView(hazard)) {
            hazard.FindPeriod();
        }
    }
    float bestLater = -std::numeric_limits<float>::infinity();
    for (int wait = WaitStep; wait <= LongestWait && IsFacingBlade(); wait += WaitStep) {
        bestLater = std::max(bestLater, PlanAfter(wait));
    }
    // The plan without a wait has to come last, because its scores and path are the ones left in
    // place for NextLane. If no wait was tried, bestLater is still minus infinity and the snake
    // goes on. If waiting gives 15 and going now 8, it waits, as 15 is more than 14.
    _shouldWait = bestLater > PlanAfter(0) + WorthWaitingFor;
}

bool LanePlanner::IsInView(const Hazard& hazard) const {
    return hazard.IsPresent() && hazard.Now().max.z > _runner.head.z - SensorReach &&
           hazard.Now().min.z < RowZ(_firstRow + Rows);
}

// True with a moving blade 2 to 5 units ahead and none from there back to the end of the body. For
// a snake 6 long, a moving blade 4 units behind the head rules out stopping.
bool LanePlanner::IsFacingBlade() const {
    const auto hasBladeBetween = [&](float from, float to) {
        return std::ranges::any_of(_hazards, [&](const Hazard& hazard) {
            const float distance = hazard.Now().min.z - _runner.head.z;
            return hazard.IsPresent() && hazard.Cuts() && hazard.IsMoving() && distance > from && distance < to;
        });
    };
    // Standing still is no good with the body in the way of another one.
    return hasBladeBetween(NearestStop, FurthestStop) && !hasBladeBetween(-_runner.length - SensorReach, NearestStop);
}

// Starts afresh from the ground's scores, so that one plan leaves nothing in the next.
// FindBestPath must come after the scoring, since it turns the cells' own scores into sums along
// paths; the result is the sum from the snake's lane.
float LanePlanner::PlanAfter(int wait) {
    for (int row = 0; row < Rows; ++row) {
        _scores[row] = GroundAt(_firstRow + row).scores;
    }
    ScoreMeals();
    ScoreGates();
    for (const Hazard& hazard : _hazards) {
        if (IsInView(hazard)) {
            ScoreHazard(hazard, wait);
        }
    }
    FindBestPath();
    return _scores[0][_path[0]];
}

// Sampled once per row, counted from the level's origin and not from the snake, so overlapping
// plans share the work.
const LanePlanner::Ground& LanePlanner::GroundAt(int row) {
    const auto [entry, isNew] = _ground.try_emplace(row);
    Ground& ground = entry->second;
    if (!isNew) {
        return ground;
    }
    constexpr float ProbeHeight = 30.0f;
    // Holes are in the mask so that a hole lying above the ground is hit first and its lane does
    // not pass for road.
    const LayerMask mask = LayerMask::Named({"Ground", "Holes"});
    std::array<bool, Lanes> isRoad{};
    for (int lane = 0; lane < Lanes; ++lane) {
        const auto hit = Physics::Raycast({LaneX(lane), ProbeHeight, RowZ(row)}, Vector3::Down, 2 * ProbeHeight, mask);
        isRoad[lane] = hit && hit->collider->Host().Layer() == Constants::PhysicsLayers::GROUND;
        if (isRoad[lane]) {
            ground.hasRoad = true;
            ground.height = hit->point.y;
        }
    }
    const auto isRoadAround = [&](int lane, int reach) {
        // The bounds are checked before the span is cut, and lanes too near the grid's side count
        // as having an edge beside them.
        return lane >= reach && lane + reach < Lanes &&
               std::ranges::count(std::span(isRoad).subspan(lane - reach, 2 * reach + 1), false) == 0;
    };
    // Where there is no road at all something carries the snake over, and every lane is as good as another.
    for (int lane = 0; ground.hasRoad && lane < Lanes; ++lane) {
        // With a single hole at lane 10, that lane means death, lanes 8, 9, 11 and 12 get
        // EdgeScore, and 7 and 13 get NearEdgeScore.
        ground.scores[lane] = !isRoad[lane]            ? DeathScore
                              : !isRoadAround(lane, 2) ? EdgeScore
                              : !isRoadAround(lane, 3) ? NearEdgeScore
                                                       : OffCenterScore * std::abs(LaneX(lane));
    }
    return ground;
}

// Takes world coordinates. What falls in a row outside the plan is dropped, so callers need not
// check.
void LanePlanner::Add(float z, float fromX, float toX, float score) {
    const int row = RowAt(z) - _firstRow;
    for (int lane = 0; row >= 0 && row < Rows && lane < Lanes; ++lane) {
        if (LaneX(lane) >= fromX && LaneX(lane) <= toX) {
            _scores[row][lane] += score;
        }
    }
}

// Gives the full score in the inner half and three quarters of it out to the reach, which draws
// the path to the middle. Food worth 4 gives 4 within 0.275 and 3 out to 0.55.
void LanePlanner::AddAround(Vector3 point, float reach, float score) {
    Add(point.z, point.x - reach, point.x + reach, score * 0.75f);
    Add(point.z, point.x - reach / 2.0f, point.x + reach / 2.0f, score * 0.25f);
}

void LanePlanner::ScoreMeals() {
    for (const Ref<LevelElements::Food>& food : _food) {
        if (IsThere(food)) {
            AddAround(food->Host().Position(), FoodReach, static_cast<float>(food->LevelToAdd()));
        }
    }
    for (const Ref<Snake::SnakeEnemy>& enemy : _enemies) {
        if (!IsThere(enemy)) {
            continue;
        }
        const Snake::SnakeEnemyController& body = enemy->Controller();
        const Vector3 tail = body.Model().Nodes().back().Position;
        if (!enemy->IsTooBig()) {
            // Only a bite at the tail swallows it whole, so come up in line with it.
            const float meal = static_cast<float>(std::max(body.Level().CurrentSnakeLevel(), 1)) / 2.0f;
            // Scored one unit before the tail as well as at it, so that a path running straight
            // into the tail collects both.
            AddAround(tail + Vector3::Back * (2.0f * RowLength), BiteReach, meal);
            AddAround(tail, BiteReach, meal);
            continue;
        }
        const float reach =
            body.Model().NodeScaleMultiplier() * body.SnakeConfig().DiameterMultiplier() + _runner.radius + Clearance;
        // The head feels the body before it gets there, so the cost starts SensorReach short of
        // the tail.
        Add(tail.z - SensorReach, tail.x - reach, tail.x + reach, BumpScore * _caution);
        std::optional<int> lastRow;
        for (const auto& node : body.Model().Nodes()) {
            // Consecutive nodes in one row are charged once. Otherwise five nodes close together
            // would cost five bumps instead of one. The row starts empty, so the first node is
            // always charged.
            if (std::exchange(lastRow, RowAt(node.Position.z)) != RowAt(node.Position.z)) {
                Add(node.Position.z, node.Position.x - reach, node.Position.x + reach, BumpScore * _caution);
            }
        }
    }
}

void LanePlanner::ScoreGates() {
    for (const Ref<LevelElements::TriggersSequence>& gate : _gates) {
        const Collider* collider = IsThere(gate) ? gate->Host().GetComponentInChildren<Collider>() : nullptr;
        if (!collider || !collider->IsEnabled()) {
            continue;
        }
        const Bounds bounds = collider->WorldBounds();
        const float gain = GateGain(gate->Host().RequireComponent<Snake::ScaleTrigger>(), _runner.level);
        // A gain counts only well inside the gate, and a loss well outside it too.
        const float margin = gain > 0.0f ? -GateMargin : 2.0f * GateMargin;
        // On either side of it too, for the steering neither starts nor ends where the path does.
        for (int row = -GateRows; row <= GateRows; ++row) {
            // The gain is split over five rows: one of 10 gives 2 in each, and a path that holds
            // its lane through them collects the full 10.
            Add(bounds.min.z + RowLength * static_cast<float>(row), bounds.min.x - margin, bounds.max.x + margin,
                gain / (2 * GateRows + 1));
        }
    }
}

void LanePlanner::ScoreHazard(const Hazard& hazard, int wait) {
    constexpr int FramesBetweenSamples = 4;
    const float reach = _runner.radius + Clearance;
    // An obstacle matters only as the head passes. A blade matters for as long as the body is passing, and costs what
    // is behind the cut.
    const int passingFrames =
        hazard.Cuts() ? Math::CeilToInt(_runner.length / _runner.stepPerFrame) : FramesBetweenSamples;
    for (int row = 0; row < Rows; ++row) {
        const float z = RowZ(_firstRow + row);
        const float groundHeight = GroundAt(_firstRow + row).height;
        // The frame in which the head gets to this row, counting the wait. At 0.1 a frame, a row 3
        // units ahead after a wait of 12 is reached at 42.
        const int arrival = wait + std::max(Math::RoundToInt((z - _runner.head.z) / _runner.stepPerFrame), 0);
        // Holds the worst moment for each lane, so a hazard that stays in place is charged once
        // per row and not once per sample.
        Row worst{};
        // Starts one sample early, to allow for arriving a little ahead of time.
        for (int delay = -FramesBetweenSamples; delay <= passingFrames; delay += FramesBetweenSamples) {
            const Bounds bounds = hazard.Forecast(std::max(arrival + delay, 0));
            // Rows out of its reach are skipped, as are moments when it is higher than the snake
            // is tall or wholly below the ground.
            if (z < bounds.min.z - SensorReach || z > bounds.max.z + RowLength ||
                bounds.min.y > groundHeight + SnakeHeight || bounds.max.y < groundHeight) {
                continue;
            }
            // Falls from 1 as the head passes to 0 at the tail's end. At level 20, a blade that
            // comes down a quarter of the way along costs 3 + 20 * 0.75 = 18, before caution.
            const float lostShare =
                Math::InverseLerp(static_cast<float>(passingFrames), 0.0f, static_cast<float>(delay));
            const float score = (hazard.Cuts() ? BumpScore - _runner.level * lostShare : BumpScore) * _caution;
            for (int lane = 0; lane < Lanes; ++lane) {
                if (LaneX(lane) > bounds.min.x - reach && LaneX(lane) < bounds.max.x + reach) {
                    worst[lane] = std::min(worst[lane], score);
                }
            }
        }
        std::ranges::transform(_scores[row], worst, _scores[row].begin(), std::plus());
    }
}

void LanePlanner::FindBestPath() {
    // From the far end back: each cell's score becomes that of the best path that starts in it.
    std::array<std::array<int, Lanes>, Rows> nextLane{};
    // The last row has nothing after it, so its cells keep their own scores and the pass starts
    // one row before.
    for (int row = Rows - 2; row >= 0; --row) {
        // Off the road the snake cannot be steered, so the path has to keep its lane there.
        // isCarried marks the last such row before the road resumes.
        const int reach = GroundAt(_firstRow + row).hasRoad ? MaxLanesPerRow : 0;
        const bool isCarried = reach == 0 && GroundAt(_firstRow + row + 1).hasRoad;
        for (int lane = 0; lane < Lanes; ++lane) {
            float best = -std::numeric_limits<float>::infinity();
            for (int next = std::max(lane - reach, 0); next <= std::min(lane + reach, Lanes - 1); ++next) {
                const float change = static_cast<float>((next - lane) * (next - lane));
                const float score = _scores[row + 1][next] + LaneChangeScore * change;
                // Starting from minus infinity, the first candidate is always taken; of equal ones
                // the leftmost stays.
                if (score > best) {
                    best = score;
                    nextLane[row][lane] = next;
                }
            }
            // Whatever carried the snake may set it down anywhere, so the middle is the safest bet.
            _scores[row][lane] += best + (isCarried ? NearEdgeScore * std::abs(LaneX(lane)) : 0.0f);
        }
    }
    // The lane nearest to the head, held within the grid: x = 0.3 gives 15.2 and so lane 15.
    _path[0] = Math::Clamp(Math::RoundToInt((_runner.head.x - LeftmostX) / LaneWidth), 0, Lanes - 1);
    for (int row = 1; row < Rows; ++row) {
        // The choices were stored per cell on the way back, so the path is read off forwards from
        // the snake's lane.
        _path[row] = nextLane[row - 1][_path[row - 1]];
    }
}

} // namespace Playtest
