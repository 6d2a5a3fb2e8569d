#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace UI {

/// Does one thing when its button is clicked, for as long as it is enabled.
class ButtonAction : public Engine::Component {
protected:
    virtual void Button_OnClick() = 0;

    Engine::Ref<Engine::Button> _button;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace UI
