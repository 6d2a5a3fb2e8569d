#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace Snake {

/// Whatever drives a snake for its scene component: the run, a finish, the arena.
class ISnakeController : public Engine::Object {
public:
    virtual void Init() = 0;
    virtual void Dispose() = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;

    Engine::Event<> OnSnakeDied;
    Engine::Event<int> OnSnakeLevelChanged;
};

class ISnakeInputHandler {
public:
    virtual ~ISnakeInputHandler() = default;

    /// Sets `movement` to this frame's step, and returns whether there is one.
    virtual bool HandleInput(Engine::Vector3& movement) = 0;
    virtual void SetActive(bool isActive) = 0;
};

} // namespace Snake
