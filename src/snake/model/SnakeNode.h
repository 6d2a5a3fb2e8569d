#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace Snake {

/// One cross-section of a body.
struct SnakeNode {
    Engine::Vector3 Position;
    /// Before the last wiggle step.
    float PreviousPositionZ = 0.0f;
    /// Of travel, so toward the head.
    Engine::Vector3 Direction = Engine::Vector3::Forward;
    /// The length of the body from the head to here.
    float NodeLength = 0.0f;
    /// The share, 0..1, of the configured spacing that this node keeps to its neighbour.
    float DistanceScale = 1.0f;
    float NodeScale = 1.0f;
    /// The bulge; 1 is none.
    float EffectNodeScale = 1.0f;
};

/// From the head to the tail.
using SnakeNodes = std::vector<SnakeNode>;

/// What the mesh job reads of a node.
struct SnakeNodeStruct {
    void SetData(const SnakeNode& node) {
        *this = {node.Position, node.Direction, node.NodeLength, node.NodeScale, node.EffectNodeScale};
    }

    Engine::Vector3 Position;
    Engine::Vector3 Direction;
    float NodeLength = 0.0f;
    float NodeScale = 0.0f;
    float EffectNodeScale = 0.0f;
};

} // namespace Snake
