/*
 * Declares a sliding popup that adds a single thing to its base, a close button bound through
 * Describe.
 */
#pragma once

#include "ui/core/SlidingPopup.h"

namespace Engine {
class Button;
}

namespace UI {

class SettingsPopup final : public SlidingPopup {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Button> _closeButton;
};

} // namespace UI
