#pragma once

#include "engine/assets/Asset.h"

#include <vector>

namespace Configs {

/// One level of the income upgrade.
struct CompleteRewardPriceData {
    int Price = 0;
    int Reward = 0;

    void Describe(Engine::Fields& fields);
};

/// The prices of the runner's upgrades, by level.
struct UpgradesConfig final : Engine::Asset {
    std::vector<int> LengthUpgradePrice;
    std::vector<CompleteRewardPriceData> RewardUpgradesValues;
    std::vector<int> DamageUpgradesPrices;
    std::vector<int> ProjectilesCountUpgradesPrices;

    void Describe(Engine::Fields& fields) override;
};

} // namespace Configs
