/*
 * Turns the derived class's steering into this frame's movement, or into zero, without reading
 * input, while inactive.
 */
#include "snake/controller/SteeredInputHandler.h"

#include "engine/core/Time.h"
#include "snake/movement/SnakeMovement.h"

namespace Snake {

using namespace Engine;

bool SteeredInputHandler::HandleInput(Vector3& movement) {
    movement = _isActive ? _movement.GetMovementVector(Time::DeltaTime(), ReadInput()) : Vector3::Zero;
    return movement != Vector3::Zero;
}

} // namespace Snake
