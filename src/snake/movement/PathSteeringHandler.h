#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class BezierPath;
}

namespace Snake {

/// Steers an enemy snake along a curve of the level, as a finger would.
class PathSteeringHandler final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Zero at the end of the path, and without one.
    Engine::Vector3 GetInputVector(Engine::Vector3 currentPosition, float deltaTime) const;

private:
    Engine::Ref<Engine::BezierPath> _pathComponent;
    /// How far ahead it looks, in world units a second.
    float _speed = 15.0f;
};

} // namespace Snake
