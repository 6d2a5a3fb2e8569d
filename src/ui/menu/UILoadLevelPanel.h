#pragma once

#include "ui/core/UIPanel.h"

namespace UI {

class SplashPanel;

/// The splash that covers a change of arena. It hides itself when it is over.
class UILoadLevelPanel final : public UIPanel {
public:
    void Describe(Engine::Fields& fields) override;

    /// Raised when the splash ends, after which it forgets its subscribers.
    Engine::Event<> OnComplete;

private:
    void OnShow() override;

    void OnSplashComplete_Handler();

    Engine::Ref<SplashPanel> _panel;
};

} // namespace UI
