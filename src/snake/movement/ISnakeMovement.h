#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace Configs {
struct MovementConfig;
}

namespace Snake {

enum class SnakeMovementPriorityType { None, Low, Medium, High, Critical };

/// One way for a snake to move. A modifier is dropped from inside its own OnComplete: make it with Engine::Make.
class ISnakeMovement : public Engine::Object {
public:
    virtual SnakeMovementPriorityType Priority() const = 0;
    /// This frame's step.
    virtual Engine::Vector3 GetMovementVector(float timeStep, Engine::Vector3 input) = 0;
    /// Called when another modifier takes this one's place.
    virtual void Dispose() {}

    const Configs::MovementConfig& Config() const { return *_config; }
    void SetConfig(const Configs::MovementConfig& config) { _config = &config; }
    /// The snake's, given before every step.
    Engine::Vector3 Position() const { return _position; }
    void SetPosition(Engine::Vector3 position) { _position = position; }

    Engine::Event<> OnComplete;

private:
    const Configs::MovementConfig* _config = nullptr;
    Engine::Vector3 _position;
};

} // namespace Snake
