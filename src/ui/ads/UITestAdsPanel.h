#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Pretend ads for developers. Nothing in the game is connected to it.
class UITestAdsPanel : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowInterstitial_Handler(Engine::Action onClosed) { Open(*_interstitialPanel, std::move(onClosed)); }
    void ShowRewarded_Handler(Engine::Action onClosed) { Open(*_rewardedPanel, std::move(onClosed)); }
    void G_Close();

private:
    void Open(Engine::GameObject& panel, Engine::Action onClosed);

    Engine::Ref<Engine::GameObject> _interstitialPanel;
    Engine::Ref<Engine::GameObject> _rewardedPanel;
    Engine::Ref<Engine::GameObject> _currentPanel;
    Engine::Action _onPanelClosed;
};

} // namespace UI
