/*
 * Turns the autopilot's wishes into queued touch events, and remembers where the finger is so that
 * moves can be given as offsets.
 */
#include "playtest/game/Thumb.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/input/InputHandler.h"

namespace Playtest {

using namespace Engine;

namespace {

// Tried in this order, until one is not covered.
constexpr float RestingHeights[] = {760.0f, 1000.0f, 1240.0f, 520.0f};

}

bool Thumb::CanSteerAt(Vector2 point) {
    UiElements screen;
    CollectScreenElements(screen);
    const GameObject* target = EventSystem::PressTargetAt(point, screen);
    return target && target->GetComponent<Infrastructure::InputHandler>();
}

bool Thumb::IsDown() const {
    // The own flag alone would miss a touch that the game has dropped.
    return _isDown && Input::TouchCount() > 0;
}

bool Thumb::PressTouchArea() {
    for (const float height : RestingHeights) {
        const Vector2 point{Screen::Width / 2.0f, height};
        if (CanSteerAt(point)) {
            Lift();
            Input::QueueDown(point);
            _position = point;
            _isDown = true;
            return true;
        }
    }
    return false;
}

Vector2 Thumb::MoveBy(Vector2 offset) {
    // Shortens the move but keeps its direction: 60 pixels to the right become 36. The clamp to
    // the screen can shorten it further.
    const Vector2 wanted = _position + offset.Normalized() * std::min(offset.Magnitude(), MaxStep);
    const Vector2 reached{Math::Clamp<float>(wanted.x, 0.0f, Screen::Width),
                          Math::Clamp<float>(wanted.y, 0.0f, Screen::Height)};
    Input::QueueMove(reached);
    return reached - std::exchange(_position, reached);
}

void Thumb::Lift() {
    // Queued even when the finger is already up, so callers need not check.
    Input::QueueUp();
    _isDown = false;
}

} // namespace Playtest
