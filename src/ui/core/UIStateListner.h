#pragma once

#include "engine/scene/Component.h"
#include "ui/core/UIPanelType.h"

namespace UI {

/// The panel changes that both modes make. A mode's listener subscribes them to its own states.
class UIStateListnerBase : public Engine::Component {
protected:
    static void ShowPanel(UIPanelType type, bool shouldHideCurrent = true);

    void OnGameplayEntered_Handler();
    void OnPlayerLost_Handler();
};

/// Turns the runner's state changes into panel changes.
class UIStateListner final : public UIStateListnerBase {
private:
    void OnEnable() override;
    void OnDisable() override;

    void OnMainMenuEntered_Handler();
    void OnPlayerWin_Handler();
};

} // namespace UI
