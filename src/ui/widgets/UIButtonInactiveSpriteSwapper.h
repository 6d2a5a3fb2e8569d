#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/ActiveImage.h"

namespace Engine {
class Button;
}

namespace UI {

/// Keeps sprites in step with whether the button on the same object is interactable.
class UIButtonInactiveSpriteSwapper final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetState(bool interactability);

private:
    void OnCreate() override;
    void Update() override;

    std::vector<ActiveImage> _activeImages;
    Engine::Ref<Engine::Button> _button;
    bool _prevState = false;
};

} // namespace UI
