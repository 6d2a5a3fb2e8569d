#pragma once

#include "ui/results/CompleteLevelPanelBase.h"

namespace UI {

class UIPrizeUnlockPanel;

/// After a won runner level: pays its reward in coins and in crusher coins, and counts it toward the gift.
class UICompleteLevelPanel final : public CompleteLevelPanelBase {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowTakePrizePanel();
    void StartNextLevel();

private:
    void OnShow() override;
    void OnHide() override;
    void OnVideoRequested() override;
    void PayOut(int amount, Engine::Vector2 start) override;

    void AdvanceGift();
    void ShowGiftProgress(float progress);
    void ShowWornSkin();

    Engine::Ref<Engine::GameObject> _crusherRewardIcon;
    Engine::Ref<Engine::GameObject> _prizeView;
    Engine::Ref<UIPrizeUnlockPanel> _prizePanel;
    Engine::Ref<Engine::Text> _gemsEarned;
    Engine::Ref<Engine::Text> _giftPercents;
};

} // namespace UI
