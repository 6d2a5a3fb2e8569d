#pragma once

#include "ui/ads/UITestAdsPanel.h"

namespace Crusher {

/// The arena scene's pretend ads for developers. Nothing in the game is connected to it.
class CrusherUITestAdsPanel final : public UI::UITestAdsPanel {
public:
    void OnInterstitialCall_Handler(Engine::Action onClose) { ShowInterstitial_Handler(std::move(onClose)); }
    void OnRewardedCall_Handler(Engine::Action onClose) { ShowRewarded_Handler(std::move(onClose)); }
    void OnCloseButtonClick() { G_Close(); }
};

} // namespace Crusher
