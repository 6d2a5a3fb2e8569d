/*
 * Starts a coroutine on a press and polls the finger from it each frame until the touch ends. The
 * handler's events lead in, the virtual touch callbacks lead out to the derived class, and
 * _isPointerHandled marks the time between. LetGo ends a touch in each case: a release, disabled
 * input, or the coroutine finding no finger.
 */
#include "framework/input/InputServiceBase.h"

#include "engine/input/Input.h"
#include "framework/input/InputHandler.h"
#include "framework/routines/ICoroutineRunnerService.h"

namespace Infrastructure {

using namespace Engine;

void InputServiceBase::SetInputHandler(InputHandler& handler) {
    // A menu may be shown again without a run in between.
    ReleaseInput();
    _inputHandler = handler;
    handler.OnDown.Add(this, &InputServiceBase::OnDown_Handler);
    handler.OnUp.Add(this, &InputServiceBase::OnUp_Handler);
}

void InputServiceBase::ReleaseInput() {
    if (_inputHandler) {
        _inputHandler->OnDown.Remove(this);
        _inputHandler->OnUp.Remove(this);
    }
}

void InputServiceBase::EnableInput(bool isActive) {
    _isActive = isActive;
    if (!isActive) {
        LetGo();
    }
}

void InputServiceBase::OnDown_Handler(const PointerEvent& event) {
    // While one finger is followed, further presses are ignored.
    if (!_isActive || _isPointerHandled) {
        return;
    }
    _isPointerHandled = true;
    // Has to precede the coroutine, whose first step reports a held touch.
    OnTouchBegan(event.position);
    _touchHoldCoroutine = _coroutineRunner.StartCoroutine(Coroutine_TouchHold(event.position));
}

void InputServiceBase::OnUp_Handler(const PointerEvent&) {
    // When input is off, EnableInput has already let go.
    if (_isActive) {
        LetGo();
    }
}

void InputServiceBase::LetGo() {
    _isPointerHandled = false;
    // Disabling input between touches also leads here, so the handle may be empty or belong to a
    // finished hold.
    _coroutineRunner.CustomStopCoroutine(_touchHoldCoroutine);
    OnTouchEnded();
}

Routine InputServiceBase::Coroutine_TouchHold(Vector2 position) {
    // The finger may be lifted after ReleaseInput, unheard. The hold must not outlast it.
    do {
        OnTouchHeld(position);
        co_await NextFrame();
        position = Input::TouchPosition();
    } while (Input::TouchCount() > 0);
    LetGo();
}

} // namespace Infrastructure
