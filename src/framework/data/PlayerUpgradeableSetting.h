#pragma once

#include "engine/core/Event.h"
#include "framework/data/GameEnums.h"

#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace Infrastructure {

/// One arena upgrade: what it gives, what it costs, and the level that the player has bought.
class PlayerUpgradeableSetting {
public:
    CrusherUpgrades Type = CrusherUpgrades::Speed;
    CurrencyType PriceType = CurrencyType::Coins;
    float BaseValue = 0.0f;
    float AddCount = 0.0f;
    std::vector<int> Prices;
    int MaxLevel = 0;

    Engine::Event<int> OnLevelChanged;

    void Describe(Engine::Fields& fields);

    /// The preference key of the level.
    std::string KEY() const;
    /// A saved level outside 0..MaxLevel reads as the nearer end.
    int CurrentLevel() const;
    /// Saves at once, then raises OnLevelChanged.
    void SetCurrentLevel(int level);
    /// Of the next level.
    int Price() const;
    float Value() const;
    float MaxValue() const;

private:
    static constexpr int NotReadYet = -1;

    mutable int _currentLevel = NotReadYet;
};

} // namespace Infrastructure
