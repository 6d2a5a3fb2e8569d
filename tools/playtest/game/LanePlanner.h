#pragma once

#include "playtest/game/Hazard.h"

#include <array>
#include <map>
#include <optional>

namespace Engine {
class GameObject;
}

namespace LevelElements {
class Food;
class TriggersSequence;
} // namespace LevelElements

namespace Snake {
class SnakeEnemy;
class SnakePlayerController;
} // namespace Snake

namespace Playtest {

/// Picks the way along the road ahead. It lays a grid over it, scores each cell in snake levels won or lost, and takes
/// the best path that a thumb could steer.
class LanePlanner {
public:
    /// `caution` multiplies what hazards are thought to cost.
    LanePlanner(const Engine::GameObject& level, float caution);

    /// Call once a frame. The x to steer for; nothing where there is no road to steer on, as in a jump or on a pipe.
    std::optional<float> NextLane(Snake::SnakePlayerController& snake, Engine::Vector3 head);
    /// As of NextLane: a blade ahead leaves no way past now, but will in a moment.
    bool ShouldWait() const { return _shouldWait; }

private:
    static constexpr int Lanes = 29;
    static constexpr int Rows = 56;

    using Row = std::array<float, Lanes>;

    /// What the ground of one row is like, which never changes.
    struct Ground {
        Row scores{};
        bool hasRoad = false;
        float height = 0.0f;
    };

    /// The snake as of the plan being made.
    struct Runner {
        Engine::Vector3 head;
        float level = 0.0f;
        float radius = 0.0f;
        float length = 0.0f;
        float stepPerFrame = 0.0f;
    };

    void Plan();
    bool IsInView(const Hazard& hazard) const;
    bool IsFacingBlade() const;
    /// Finds the best path for a snake that sets off after `wait` frames, and returns its score.
    float PlanAfter(int wait);
    void ScoreMeals();
    void ScoreGates();
    void ScoreHazard(const Hazard& hazard, int wait);
    void FindBestPath();
    /// Adds `score` to the cells of the row at `z` between the two x.
    void Add(float z, float fromX, float toX, float score);
    /// Adds it to those within `reach` of the point, the more the nearer.
    void AddAround(Engine::Vector3 point, float reach, float score);
    const Ground& GroundAt(int row);

    float _caution;
    std::vector<Engine::Ref<LevelElements::Food>> _food;
    std::vector<Engine::Ref<LevelElements::TriggersSequence>> _gates;
    std::vector<Engine::Ref<Snake::SnakeEnemy>> _enemies;
    std::vector<Hazard> _hazards;
    /// By row, counted from z = 0.
    std::map<int, Ground> _ground;

    Runner _runner;
    int _firstRow = 0;
    int _framesToNextPlan = 0;
    bool _shouldWait = false;
    std::array<Row, Rows> _scores{};
    std::array<int, Rows> _path{};
};

} // namespace Playtest
