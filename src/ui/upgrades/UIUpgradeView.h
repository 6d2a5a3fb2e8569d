#pragma once

#include "ui/upgrades/UpgradeViewBase.h"

#include <optional>

namespace Configs {
struct UpgradesConfig;
}

namespace UI {

/// A row that sells one of the runner's upgrades, a level at a time, for coins or for a video.
class UIUpgradeView : public UpgradeViewBase {
public:
    bool IsFullyUpgraded() const final { return !Price(); }
    bool HasMoney() const final;

    void G_Upgrade();
    void G_RewardUpgrade();

    /// Set by the owning panel. Runs after a press of the coin button, and after a video that paid.
    Engine::Action OnClick;

protected:
    static const Configs::UpgradesConfig& Config();

    void OnEnable() override;
    void OnDisable() override;
    void OnInit() final { Refresh(); }
    /// Hides the row for good once it is fully upgraded.
    void Refresh();

    /// Of the next level; none after the last.
    virtual std::optional<int> Price() const = 0;
    virtual const char* Placement() const = 0;
    virtual void LevelUp() = 0;
    virtual void ShowOffer(int price) = 0;
    /// After a level has been bought with coins.
    virtual void OnBought() {}
    virtual void OnVideoRequested();

private:
    void NotifyClick() const;
};

class UILengthUpgradeView final : public UIUpgradeView {
    std::optional<int> Price() const override;
    const char* Placement() const override { return "snakelevel_upgrade"; }
    void LevelUp() override;
    void ShowOffer(int price) override;
    void OnBought() override;
};

class UIInComeUpgradeView final : public UIUpgradeView {
    std::optional<int> Price() const override;
    const char* Placement() const override { return "income_upgrade"; }
    void LevelUp() override;
    void ShowOffer(int price) override;
};

/// A row of the offer among the pillars. It follows the balance and chooses its look by itself.
class ProjectileUpgradeView : public UIUpgradeView {
    /// From 1.
    virtual int Count() const = 0;
    virtual const std::vector<int>& Prices() const = 0;

    void OnEnable() final;
    void OnDisable() final;
    std::optional<int> Price() const final;
    void ShowOffer(int price) final;
    void OnVideoRequested() final {}
};

class UIUpgradeDamageButton final : public ProjectileUpgradeView {
    int Count() const override;
    const std::vector<int>& Prices() const override;
    const char* Placement() const override { return "damage_upgrade"; }
    void LevelUp() override;
};

class UIUpgradeProjectilesCountButton final : public ProjectileUpgradeView {
    int Count() const override;
    const std::vector<int>& Prices() const override;
    const char* Placement() const override { return "projectiles_count_upgrade"; }
    void LevelUp() override;
};

} // namespace UI
