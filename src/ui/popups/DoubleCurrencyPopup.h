#pragma once

#include "ui/popups/PopupRewardBase.h"

namespace Engine {
class Text;
}

namespace UI {

class SwapStateButton;

/// Pays the crusher coins of an arena chest, once: as they stand, or doubled for a video.
class DoubleCurrencyPopup final : public PopupRewardBase {
public:
    void Describe(Engine::Fields& fields) override;

    /// Before each show.
    void Initialize(int reward);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void TakeItButton_OnClick();
    void RefreshButtonState();
    void SetButtonsInteractable(bool isInteractable);
    Engine::Routine Coroutine_DoubleReward();
    void PayOut();

    Engine::Ref<Engine::Text> _rewardAmountText;
    Engine::Ref<Engine::Text> _x2RewardText;
    Engine::Ref<SwapStateButton> _buttonStates;
    /// Where the coins fly from.
    Engine::Ref<Engine::GameObject> _iconRoot;

    int _reward = 0;
    int _iconsInFlight = 0;
};

} // namespace UI
