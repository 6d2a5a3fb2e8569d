#pragma once

#include "ui/core/UIPanel.h"

namespace UI {

class SplashPanel;
class TimerPanel;

/// Warns the player of an interstitial. It hides itself before `onComplete` runs.
class UIInterstitialPanel final : public UIPanel {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowTimerPanel(Engine::Action onComplete);
    void ShowInterSplashScreen(Engine::Action onComplete);

private:
    /// Makes sure that the panel is up, and returns the completion that takes it down again.
    Engine::Action BeginWarning(Engine::Action onComplete);

    Engine::Ref<SplashPanel> _interSplashPanel;
    Engine::Ref<TimerPanel> _timerPanel;
};

} // namespace UI
