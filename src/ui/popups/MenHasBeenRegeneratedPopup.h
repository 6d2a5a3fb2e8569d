#pragma once

#include "ui/core/SlidingPopup.h"

namespace Engine {
class Button;
}

namespace UI {

/// Tells the player in the runner's menu that the arena's stickmen have grown back, and offers the way there.
class MenHasBeenRegeneratedPopup final : public SlidingPopup {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnShow() override;
    void OnHide() override;
    void EnterMetaButton_OnClick();

    Engine::Ref<Engine::Button> _enterMetaButton;
    Engine::Ref<Engine::Button> _closeButton;
};

} // namespace UI
