#pragma once

#include "engine/math/Vector.h"

namespace Playtest {

/// The autopilot's finger, which moves no faster than a thumb. What it does is seen by the next frame.
class Thumb {
public:
    /// Pixels a frame: across the screen in half a second.
    static constexpr float MaxStep = 36.0f;

    /// Whether a press at this point would reach the touch area.
    static bool CanSteerAt(Engine::Vector2 point);

    /// False also once the game has let go of it, as it does on losing the focus.
    bool IsDown() const;
    Engine::Vector2 Position() const { return _position; }

    /// Presses a part of the touch area that nothing covers. False when there is none.
    bool PressTouchArea();
    /// Moves by at most MaxStep, and returns by how much.
    Engine::Vector2 MoveBy(Engine::Vector2 offset);
    void Lift();

private:
    Engine::Vector2 _position;
    bool _isDown = false;
};

} // namespace Playtest
