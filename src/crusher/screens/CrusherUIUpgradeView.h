#pragma once

#include "framework/data/GameEnums.h"
#include "ui/upgrades/UpgradeViewBase.h"

namespace Crusher {

/// The row of one arena upgrade. It hides itself for good once that is fully upgraded.
class CrusherUIUpgradeView final : public UI::UpgradeViewBase {
public:
    /// After a press of either button, whether anything was bought or not.
    Engine::Event<> OnClick;

    void Describe(Engine::Fields& fields) override;

    Infrastructure::CrusherUpgrades UpgradeType() const { return _upgradeType; }
    bool IsFullyUpgraded() const override;
    bool HasMoney() const override;
    int Price() const;

    void SetCoinView() override;
    void Refresh();
    void CoinButton_OnClick();
    void RewardedButton_OnClick();

private:
    void OnInit() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    /// The dot is left alone until the player has been taught to upgrade.
    void SetNotification(bool isShown) override;

    Infrastructure::CrusherUpgrades _upgradeType = Infrastructure::CrusherUpgrades::Speed;
};

} // namespace Crusher
