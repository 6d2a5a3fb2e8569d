#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Infrastructure {

/// Buttons for the runner's steering sensitivity, and for starting the level over.
class DevContent final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ResetButton_OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ChangeSensitivity(float amount);

    Engine::Ref<Engine::Button> _upSpeedButton;
    Engine::Ref<Engine::Button> _downSpeedButton;
    Engine::Ref<Engine::Text> _currentSensitivity;
};

} // namespace Infrastructure
