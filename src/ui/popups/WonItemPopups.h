#pragma once

#include "ui/popups/PopupRewardBase.h"
#include "ui/store/ShopItemConfig.h"

namespace UI {

class HatReward;

/// Presents a cosmetic that the player already owns by now, and offers to put it on.
class WonItemPopup : public PopupRewardBase {
protected:
    void OnShow() override;
    void OnHide() override;

    ShopItemPtr _item;
    /// Runs once, when the player closes the popup.
    Engine::Action _onComplete;

private:
    void OnCreate() override;
    void WearButton_OnClick();
};

class WonHatPopup final : public WonItemPopup {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(const HatReward& hatReward, Engine::Action onComplete);
    void Claim() override;

private:
    Engine::Ref<Engine::Image> _hatIcon;
};

class WonSkinPopup final : public WonItemPopup {
public:
    void Initialize(const ShopSkinPtr& skinItemConfig, Engine::Action onComplete);
    void Claim() override;

private:
    void OnShow() override;
    void OnHide() override;
};

} // namespace UI
