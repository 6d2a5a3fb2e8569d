#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
class Toggle;
} // namespace Engine

namespace UI {

/// The look of the vibration toggle on the same object: a handle that slides along its parent. Place it switched off.
class SwitchToggle final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSwitch(bool isOn);

    Engine::Ref<Engine::RectTransform> _uiHandleRectTransform;
    Engine::Color _backgroundActiveColor;
    Engine::Color _handleActiveColor;

    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Engine::Image> _handleImage;
    Engine::Color _backgroundDefaultColor;
    Engine::Color _handleDefaultColor;
    Engine::Vector2 _handlePosition;
};

} // namespace UI
