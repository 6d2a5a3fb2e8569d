#pragma once

#include "ui/core/UIPanel.h"
#include "ui/results/VideoOffer.h"

namespace UI {

class UICompleteLevelPanel;

/// The block of the complete panel that offers an earned gift skin. Either way out leads to the next level.
class UIPrizeUnlockPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Show(UICompleteLevelPanel& parentPanel);
    void Hide();

    void G_TakeGift();
    void G_Skip();

private:
    Engine::Ref<Engine::GameObject> _skipButton;
    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<UIRewardeButtonView> _getRewardButton;
    Engine::Ref<UICompleteLevelPanel> _parentPanel;
    VideoOffer _offer;
};

/// Holds the key GIFT_PANEL, which nothing shows.
class UIGiftPanel final : public UIPanel {};

} // namespace UI
