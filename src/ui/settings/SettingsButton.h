/*
 * Turns a tap on its button into a request for the settings popup.
 */
#pragma once

#include "ui/widgets/ButtonAction.h"

namespace UI {

class SettingsButton final : public ButtonAction {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Button_OnClick() override;
};

} // namespace UI
