/*
 * Places the body's nodes from the distance of the head along the path. A node's NodeLength is how
 * far it lies behind the head, so its own place is the head's distance less that length.
 */
#include "snake/finish/PathSnakeModel.h"

#include "levels/finish/path/FinishPath.h"

namespace Snake {

using namespace Engine;

void PathSnakeModel::PlaceHeadAtStart() {
    // A backward push leaves the head one node's length along its own body.
    _nodes.front().NodeLength = 0.0f;
    PlaceOnPath(_nodes.front(), 0.0f);
}

void PathSnakeModel::PlaceEntering(float headDistance) {
    for (SnakeNode& node : _nodes) {
        // Lengths grow toward the tail, so the first node that has not arrived ends the search.
        if (headDistance < node.NodeLength) {
            break;
        }
        PlaceOnPath(node, headDistance - node.NodeLength);
    }
    float length = 0.0f;
    for (std::size_t i = 1; i < _nodes.size(); ++i) {
        SnakeNode& node = _nodes[i];
        const Vector3 leader = _nodes[i - 1].Position;
        const Vector3 toLeader = (leader - node.Position).Normalized();
        length += _nodeDistance;
        // With a node distance of 0.5 and the head at 1.2, nodes 1 and 2 are on the path and only
        // have their direction smoothed. Node 3, at 1.5, is pulled behind its leader and records
        // the length it will enter with.
        if (length <= headDistance) {
            node.Direction = Lerp(node.Direction, toLeader, 0.5f);
        } else {
            node.Position = leader - toLeader * (_nodeDistance * node.DistanceScale);
            node.Direction = toLeader;
            node.NodeLength = length;
        }
    }
}

void PathSnakeModel::PlaceAll(float headDistance) {
    for (SnakeNode& node : _nodes) {
        PlaceOnPath(node, headDistance - node.NodeLength);
    }
}

void PathSnakeModel::PlaceOnPath(SnakeNode& node, float distance) const {
    node.Position = _path.GetPointAtDistance(distance);
    node.Direction = _path.GetDirectionAtDistance(distance);
}

} // namespace Snake
