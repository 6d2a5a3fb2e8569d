#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Crusher {

/// Draws the joystick: a ring where the finger went down, and a knob that follows the finger within it.
class CrusherJoystick final : public Engine::Component {
public:
    static inline Engine::Ref<CrusherJoystick> Instance;

    void Describe(Engine::Fields& fields) override;

    /// Both take positions on the screen.
    void OnTouchStart(Engine::Vector2 position);
    void OnTouch(Engine::Vector2 position);
    void Hide();

private:
    void OnCreate() override;
    Engine::Vector2 ToCanvas(Engine::Vector2 position) const;

    /// Its scale converts canvas units to pixels.
    Engine::Ref<Engine::GameObject> _canvas;
    /// The ring, anchored at the bottom left, and the knob, its child.
    Engine::Ref<Engine::RectTransform> _outJoystick;
    Engine::Ref<Engine::RectTransform> _inJoystick;

    Engine::Vector2 _touchStartPos;
    float _reach = 0.0f;
};

} // namespace Crusher
