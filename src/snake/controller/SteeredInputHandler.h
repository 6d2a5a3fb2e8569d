#pragma once

#include "snake/controller/ISnakeController.h"

namespace Snake {

class SnakeMovement;

/// Feeds a steering vector (x sideways, z forward) through a snake's movement.
class SteeredInputHandler : public ISnakeInputHandler {
public:
    bool HandleInput(Engine::Vector3& movement) final;
    void SetActive(bool isActive) final { _isActive = isActive; }

protected:
    SteeredInputHandler(SnakeMovement& movement, bool isActive) : _movement(movement), _isActive(isActive) {}

    /// Called once a frame while active.
    virtual Engine::Vector3 ReadInput() = 0;

private:
    SnakeMovement& _movement;
    bool _isActive;
};

} // namespace Snake
