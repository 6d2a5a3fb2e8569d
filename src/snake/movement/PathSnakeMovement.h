#pragma once

#include "engine/scene/GameObject.h"
#include "snake/movement/ISnakeMovement.h"

namespace Snake {

/// A dash from point to point, on the level and without a look at the ground. The points must lead toward +z.
class PathSnakeMovement final : public ISnakeMovement {
public:
    explicit PathSnakeMovement(std::vector<Engine::Ref<Engine::GameObject>> points) : _points(std::move(points)) {}

    SnakeMovementPriorityType Priority() const override { return SnakeMovementPriorityType::Medium; }
    Engine::Vector3 GetMovementVector(float timeStep, Engine::Vector3 input) override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _points;
    Engine::Vector3 _previousDirection;
    std::size_t _targetPointIndex = 0;
};

} // namespace Snake
