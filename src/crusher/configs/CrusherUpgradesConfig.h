#pragma once

#include "engine/assets/Asset.h"
#include "framework/data/PlayerUpgradeableSetting.h"

#include <vector>

namespace Configs {

/// The arena's three upgrades. The static operations work on "Configs/CrusherUpgradesConfig", loaded on first use.
class CrusherUpgradesConfig final : public Engine::Asset {
public:
    /// Throws when the asset holds no setting of this type.
    static Infrastructure::PlayerUpgradeableSetting& GetSetting(Infrastructure::CrusherUpgrades type);
    /// How many bones the snakes can carry: the Capacity upgrade plus a bonus for the runner's length upgrade.
    static int CurrentCapacity();
    /// The carried bones fill CurrentCapacity.
    static bool IsOverweight();
    static float CurrentSpeed();
    static int GetPrice(Infrastructure::CrusherUpgrades type);

    void Describe(Engine::Fields& fields) override;

    std::vector<Infrastructure::PlayerUpgradeableSetting> Settings;
    int MainGameLengthToCapacityMultiplier = 0;
};

} // namespace Configs
