/*
 * Turns finger positions into a smoothed steering vector: the touch callbacks keep the last two x
 * positions, and InputVector eases towards their difference.
 */
#include "framework/input/InputService.h"

#include "engine/core/Screen.h"

namespace Infrastructure {

using namespace Engine;

Vector3 InputService::InputVector() {
    const Vector3 target{(_screenInput.x - _oldXPosition) / Screen::Width, 0.0f, _screenInput.z};
    // With a target of 1, reads from rest give 0.3, 0.51 and 0.657.
    _previousWorldInput += (target - _previousWorldInput) * Smoothing;
    return _previousWorldInput;
}

void InputService::EnableInput(bool isActive) {
    InputServiceBase::EnableInput(isActive);
    if (!isActive) {
        // A lifted finger lets the value fade out over later reads; disabling drops it at once.
        _previousWorldInput = {};
    }
}

void InputService::OnTouchBegan(Vector2 position) {
    _screenInput = {position.x, 0.0f, 1.0f};
}

void InputService::OnTouchHeld(Vector2 position) {
    // The first call repeats the position of OnTouchBegan, which makes both x values equal and the
    // first move 0 instead of a jump.
    _oldXPosition = std::exchange(_screenInput.x, position.x);
}

void InputService::OnTouchEnded() {
    _oldXPosition = 0.0f;
    _screenInput = {};
}

} // namespace Infrastructure
