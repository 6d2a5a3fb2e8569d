#pragma once

#include "ui/core/UIPanel.h"

namespace Engine {
class Button;
}

namespace UI {

/// After a lost level: offers to play it again.
class UIFailedLevelPanel : public UIPanel {
public:
    void Describe(Engine::Fields& fields) override;

    void G_RestartLevel();

protected:
    virtual void LoadLevel();

private:
    void OnShow() override;

    Engine::Ref<Engine::Button> _restratButton;
};

} // namespace UI
