#pragma once

#include "ui/core/SlidingPopup.h"

namespace Engine {
class Button;
}

namespace UI {

/// A popup that offers a reward. Its no-thanks button appears only after a delay.
class PopupRewardBase : public SlidingPopup {
public:
    void Describe(Engine::Fields& fields) override;

    virtual void Claim() {}

protected:
    void OnShow() override;

    /// The main button: wear it, or take it.
    Engine::Ref<Engine::Button> _wearButton;
    Engine::Ref<Engine::Button> _noThanksButton;
};

} // namespace UI
