/*
 * Turns one upgrade's configured numbers and its saved level into a price and a value. The level
 * is read from the preferences on first use and then cached. SetCurrentLevel updates the cache and
 * the store together before it raises the event.
 */
#include "framework/data/PlayerUpgradeableSetting.h"

#include "engine/assets/Fields.h"
#include "engine/core/Enum.h"
#include "engine/math/Math.h"
#include "engine/storage/Prefs.h"

namespace Infrastructure {

using namespace Engine;

namespace {

constexpr int PriceBeyondList = 100;

}

void PlayerUpgradeableSetting::Describe(Fields& fields) {
    fields("type", Type)("priceType", PriceType)("baseValue", BaseValue)("addCount", AddCount);
    fields("prices", Prices)("maxLevel", MaxLevel);
}

std::string PlayerUpgradeableSetting::KEY() const {
    return "UpgradeLevel_" + EnumName(Type);
}

int PlayerUpgradeableSetting::CurrentLevel() const {
    // The clamp uses MaxLevel and its result is kept, so the first read must come after the
    // settings are loaded.
    if (_currentLevel == NotReadYet) {
        _currentLevel = Math::Clamp(Prefs::GetInt(KEY()), 0, MaxLevel);
    }
    return _currentLevel;
}

void PlayerUpgradeableSetting::SetCurrentLevel(int level) {
    _currentLevel = std::max(level, 0);
    Prefs::SetInt(KEY(), _currentLevel);
    Prefs::Save();
    OnLevelChanged.Raise(_currentLevel);
}

int PlayerUpgradeableSetting::Price() const {
    const auto level = static_cast<std::size_t>(CurrentLevel());
    // With prices {10, 20}, level 1 costs 20 and level 2 costs 100.
    return level < Prices.size() ? Prices[level] : PriceBeyondList;
}

float PlayerUpgradeableSetting::Value() const {
    return BaseValue + AddCount * static_cast<float>(CurrentLevel());
}

float PlayerUpgradeableSetting::MaxValue() const {
    return BaseValue + AddCount * static_cast<float>(MaxLevel);
}

} // namespace Infrastructure
