/*
 * Turns a touch into a steering vector by keeping the point where it began and the point where it
 * is now. The same events are passed on to the joystick on the screen, but the vector does not
 * depend on it.
 */
#include "crusher/input/CrusherInputService.h"

#include "crusher/input/CrusherJoystick.h"

using namespace Engine;
using Crusher::CrusherJoystick;

namespace Infrastructure {

Vector3 CrusherInputService::InputVector() {
    const Vector2 displacement = _progressTouchPosition - _startTouchPosition;
    return {displacement.x, 0.0f, displacement.y};
}

void CrusherInputService::OnTouchBegan(Vector2 position) {
    _startTouchPosition = position;
    if (CrusherJoystick::Instance) {
        CrusherJoystick::Instance->OnTouchStart(position);
    }
}

void CrusherInputService::OnTouchHeld(Vector2 position) {
    _progressTouchPosition = position;
    if (CrusherJoystick::Instance) {
        CrusherJoystick::Instance->OnTouch(position);
    }
}

void CrusherInputService::OnTouchEnded() {
    // Clearing both points makes the displacement zero, which CrusherPlayerInputHandler takes as
    // no input.
    _startTouchPosition = {};
    _progressTouchPosition = {};
    if (CrusherJoystick::Instance) {
        CrusherJoystick::Instance->Hide();
    }
}

} // namespace Infrastructure
