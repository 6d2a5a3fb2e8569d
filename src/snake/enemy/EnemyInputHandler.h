/*
 * Connects an enemy's path to the shared steering code, which asks for input only while active.
 */
#pragma once

#include "snake/controller/SteeredInputHandler.h"

namespace Engine {
class GameObject;
}

namespace Snake {

class PathSteeringHandler;

/// Steers along the enemy's path. It starts switched off.
class EnemyInputHandler final : public SteeredInputHandler {
public:
    // The movement, the object and the path are kept by reference and must outlive the handler.
    EnemyInputHandler(SnakeMovement& movement, Engine::GameObject& transform, PathSteeringHandler& pathComponent)
        : SteeredInputHandler(movement, false), _transform(transform), _pathComponent(pathComponent) {}

private:
    Engine::Vector3 ReadInput() override;

    Engine::GameObject& _transform;
    PathSteeringHandler& _pathComponent;
};

} // namespace Snake
