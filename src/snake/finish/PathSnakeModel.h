#pragma once

#include "engine/core/Object.h"
#include "snake/model/ISnakeModel.h"

namespace LevelElements {
class FinishPath;
}

namespace Snake {

/// A body that is laid along a finish path, its head at some distance from the path's start.
class PathSnakeModel : public Engine::Object, public ISnakeModel {
public:
    SnakeNodes& Nodes() final { return _nodes; }

protected:
    PathSnakeModel(SnakeNodes& nodes, LevelElements::FinishPath& path, float nodeDistance)
        : _path(path), _nodes(nodes), _nodeDistance(nodeDistance) {}

    void PlaceHeadAtStart();
    /// Lays the nodes that have reached the path onto it; the others trail behind them in a chain.
    void PlaceEntering(float headDistance);
    /// Lays every node onto the path.
    void PlaceAll(float headDistance);

    LevelElements::FinishPath& _path;

private:
    void PlaceOnPath(SnakeNode& node, float distance) const;

    SnakeNodes& _nodes;
    float _nodeDistance;
};

} // namespace Snake
