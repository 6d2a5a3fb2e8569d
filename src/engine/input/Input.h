#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// The keys that content can bind.
enum class Key {
    None,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
};

struct FingerEvent {
    /// A cancelled finger is lifted without clicking anything.
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Down;
    Vector2 position;
};

/// The one finger that the game follows, and the keyboard. The mouse is a finger. Positions are on the game's screen.
namespace Input {

/// 1 while the finger is down, otherwise 0.
int TouchCount();
/// Where the finger is, or last was.
Vector2 TouchPosition();
/// Whether the key went down in this frame.
bool WentDown(Key key);

/// The window's side: what is queued here is seen by the next frame. A second finger is ignored, and so is moving or
/// lifting one that is not down.
void QueueDown(Vector2 position);
void QueueMove(Vector2 position);
void QueueUp();
void QueueCancel();
void QueueKey(Key key);

/// The runtime's side: applies what has been queued, calling `deliver` after each finger event has taken effect.
void BeginFrame(void (*deliver)(const FingerEvent&));

} // namespace Input

} // namespace Engine
