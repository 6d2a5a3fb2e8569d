#pragma once

#include "engine/math/Vector.h"

namespace Snake {

/// A sensor. The hub tells it every frame where the snake is and where its head is going.
class ISnakeTrigger {
public:
    virtual ~ISnakeTrigger() = default;

    Engine::Vector3 Position() const { return _position; }
    void SetPosition(Engine::Vector3 position) { _position = position; }
    Engine::Vector3 Direction() const { return _direction; }
    void SetDirection(Engine::Vector3 direction) { _direction = direction; }

private:
    Engine::Vector3 _position;
    Engine::Vector3 _direction;
};

} // namespace Snake
