#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace UI {

/// A message that travels between a hidden and a shown place along a curve, over `time` seconds.
class CanvasTextMovingMessage final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Show();
    void ForceHide();
    /// Puts it where it is `seconds` into a show.
    void SetPosition(float seconds);

private:
    void OnCreate() override { SetPosition(0.0f); }
    void OnDisable() override { ForceHide(); }

    Engine::Routine Coroutine_Show();

    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Vector2 _posHide;
    Engine::Vector2 _posShow;
    Engine::Curve _moveCurve;
    float _time = 0.0f;
};

} // namespace UI
