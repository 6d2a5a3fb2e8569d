#pragma once

#include "ui/core/UIPanel.h"

namespace Infrastructure {
class InputHandler;
}

namespace UI {

/// A menu that starts the run on the first touch. The same touch goes on to steer the snake.
class MainMenuPanelBase : public UIPanel {
public:
    void Describe(Engine::Fields& fields) override;

    virtual void G_StartLevel() = 0;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    Engine::Ref<Infrastructure::InputHandler> _inputHandler;
};

} // namespace UI
