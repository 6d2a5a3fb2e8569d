#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/input/IInputService.h"

namespace Engine {
struct PointerEvent;
}

namespace Infrastructure {

class ICoroutineRunnerService;

/// Follows one finger on the touch area while input is enabled. What the finger means is the mode's own affair.
class InputServiceBase : public IInputService, public Engine::Object {
public:
    explicit InputServiceBase(ICoroutineRunnerService& coroutineRunner) : _coroutineRunner(coroutineRunner) {}

    bool isMoving() const final { return _isPointerHandled; }
    void SetInputHandler(InputHandler& handler) final;
    void ReleaseInput() final;
    /// Disabling lets go of the finger, so that the first touch after enabling is followed.
    void EnableInput(bool isActive) override;

protected:
    bool IsActive() const { return _isActive; }

private:
    virtual void OnTouchBegan(Engine::Vector2 position) = 0;
    /// Once a frame while the finger is down, the first time right after OnTouchBegan.
    virtual void OnTouchHeld(Engine::Vector2 position) = 0;
    /// The finger was lifted, or input was disabled.
    virtual void OnTouchEnded() = 0;

    void OnDown_Handler(const Engine::PointerEvent& event);
    void OnUp_Handler(const Engine::PointerEvent& event);
    void LetGo();
    Engine::Routine Coroutine_TouchHold(Engine::Vector2 position);

    ICoroutineRunnerService& _coroutineRunner;
    Engine::Ref<InputHandler> _inputHandler;
    Engine::RoutineHandle _touchHoldCoroutine;
    bool _isActive = false;
    bool _isPointerHandled = false;
};

} // namespace Infrastructure
