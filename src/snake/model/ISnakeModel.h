#pragma once

#include "snake/model/SnakeNode.h"

namespace Snake {

/// Whatever moves a body's nodes from frame to frame.
class ISnakeModel {
public:
    virtual ~ISnakeModel() = default;

    virtual SnakeNodes& Nodes() = 0;
    virtual void Initialize() = 0;
    virtual void Simulate(float deltaTime) = 0;
};

} // namespace Snake
