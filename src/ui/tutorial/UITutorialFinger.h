#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace UI {

/// Swings a hand from side to side.
class UITutorialFinger final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    /// Radians a second.
    float _speed = 3.0f;
    Engine::Ref<Engine::RectTransform> _finger;
    float _distance = 150.0f;
};

} // namespace UI
