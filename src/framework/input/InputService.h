#pragma once

#include "framework/input/InputServiceBase.h"

namespace Infrastructure {

/// The runner's steering.
class InputService final : public InputServiceBase {
public:
    /// The share of the way to the finger's value that each read of InputVector covers.
    static constexpr float Smoothing = 0.3f;

    using InputServiceBase::InputServiceBase;

    /// x is the finger's sideways move in this frame, in screen widths; z is 1 while it is down. Both are smoothed.
    Engine::Vector3 InputVector() override;
    void EnableInput(bool isActive) override;

private:
    void OnTouchBegan(Engine::Vector2 position) override;
    void OnTouchHeld(Engine::Vector2 position) override;
    void OnTouchEnded() override;

    float _oldXPosition = 0.0f;
    Engine::Vector3 _screenInput;
    Engine::Vector3 _previousWorldInput;
};

} // namespace Infrastructure
