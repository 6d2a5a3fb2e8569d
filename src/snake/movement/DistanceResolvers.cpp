/*
 * Restores the spacing between nodes after the leading one has moved, working outward from that
 * end so that each node follows a neighbour already in place. Both directions leave Direction
 * pointing toward the head and return the body's length.
 */
#include "snake/movement/DistanceResolvers.h"

namespace Snake {

using namespace Engine;

float ForwardDistanceResolver::ResolveDistance() {
    SnakeNodes& nodes = _model.Nodes();
    float length = 0.0f;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        SnakeNode& node = nodes[i];
        const float gap = _nodeDistance * node.DistanceScale;
        node.Direction = (nodes[i - 1].Position - node.Position).Normalized();
        // With a gap of 0.5, a node at z 9.2 behind one at 10 is drawn up to 9.5.
        node.Position = nodes[i - 1].Position - node.Direction * gap;
        length += gap;
        node.NodeLength = length;
    }
    return length;
}

float BackwardDistanceResolver::ResolveDistance() {
    SnakeNodes& nodes = _model.Nodes();
    float total = 0.0f;
    // Summed beforehand because the loop below starts at the tail, yet Bend needs each node's
    // share of the whole.
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        total += _nodeDistance * nodes[i].DistanceScale;
    }
    float length = total;
    // The index is signed because a single node makes it start at -1, which skips the loop.
    for (int i = static_cast<int>(nodes.size()) - 2; i >= 0; --i) {
        SnakeNode& node = nodes[i];
        const Vector3 leader = nodes[i + 1].Position;
        const float gap = _nodeDistance * node.DistanceScale;
        node.Direction = Bend((node.Position - leader).Normalized(), Math::InverseLerp(0.0f, total, length));
        node.Position = leader + node.Direction * gap;
        node.NodeLength = length;
        length -= gap;
    }
    return total;
}

Vector3 SuctionDistanceResolver::Bend(Vector3 direction, float relativePosition) const {
    // A curve value of 0 points the node straight forward and 1 keeps its own direction.
    return Lerp(Vector3::Forward, direction, _suctionCurve.Evaluate(relativePosition));
}

} // namespace Snake
