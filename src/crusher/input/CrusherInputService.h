#pragma once

#include "framework/input/InputServiceBase.h"

namespace Infrastructure {

/// The floating joystick. It also drives the scene's CrusherJoystick, when there is one.
class CrusherInputService final : public InputServiceBase {
public:
    using InputServiceBase::InputServiceBase;

    /// The finger's displacement since it went down, in pixels, with the screen's up as z.
    Engine::Vector3 InputVector() override;

private:
    void OnTouchBegan(Engine::Vector2 position) override;
    void OnTouchHeld(Engine::Vector2 position) override;
    void OnTouchEnded() override;

    Engine::Vector2 _startTouchPosition;
    Engine::Vector2 _progressTouchPosition;
};

} // namespace Infrastructure
