/*
 * Converts the input vector into one frame's movement of the snake, turning it gradually from its
 * last direction. An inactive handler reports no movement without asking the input service.
 */
#include "crusher/input/CrusherPlayerInputHandler.h"

#include "crusher/configs/CrusherMovementConfig.h"
#include "crusher/snake/CrusherSteering.h"
#include "engine/core/Time.h"
#include "framework/input/IInputService.h"

using namespace Engine;

namespace Snake {

bool CrusherPlayerInputHandler::HandleInput(Vector3 direction, Vector3& movement) {
    const Vector3 input = _isActive ? _inputService.InputVector() : Vector3::Zero;
    if (input == Vector3::Zero) {
        // Written even when there is no step, so the caller never keeps an old movement.
        movement = Vector3::Zero;
        return false;
    }
    // The frame time limits the turn, so the turning rate does not depend on the frame rate.
    const Vector3 heading = TurnTowards(direction, input, _movementConfig.CrusherRotateSpeed * Time::DeltaTime());
    const float deflection = Math::InverseLerp(0.0f, _movementConfig.CrusherMaxScreenDist, input.Magnitude());
    movement = heading * (std::max(CrusherSpeed(_movementConfig), deflection) * Time::DeltaTime());
    return true;
}

} // namespace Snake
