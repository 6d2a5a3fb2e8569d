/*
 * Keeps what the player owns, prices the random unlocks and tracks which gift skin and which hat
 * are on offer. Init maps names to config items, restores the saved record or starts a new one,
 * and makes sure the default skin is owned. After that, new items come in through Purchase, which
 * also saves the record. Prices follow the counters in TinyPlayerData, while the gift and the hat
 * are saved indices into the config lists, moved along to unowned items.
 */
#include "ui/store/ShopController.h"

#include "engine/assets/Records.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/storage/Prefs.h"
#include "framework/data/TinyPlayerData.h"

#include <algorithm>

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

constexpr std::string_view GiftProgressKey = "GiftProgress";
constexpr std::string_view GiftIdKey = "GiftID";

// Held in memory only and shared through static accessors, so it needs no controller instance.
struct LevelHat {
    bool isOnLevel = false;
    ShopHatPtr picked;
};

Static<LevelHat> levelHat;

int SavedCount(std::string_view key) {
    // Clamped on reading, so a damaged or negative saved number cannot become a negative index.
    return Math::Clamp(Prefs::GetInt(key), 0, TinyPlayerData::MaxCount);
}

void SaveCount(std::string_view key, int count) {
    Prefs::SetInt(key, count);
    Prefs::Save();
}

/// The index of the first item that is not owned, looking from `start` on and wrapping round.
template <class Item>
std::optional<int> FindUnowned(const ShopController& shop, const std::vector<Item>& items, int start = 0) {
    const int count = static_cast<int>(items.size());
    for (int step = 0; step < count; ++step) {
        // With four items and a start of 2 the order is 2, 3, 0, 1. An empty list never gets here,
        // so there is no division by zero.
        const int index = (start + step) % count;
        if (!shop.IsPurchased(items[index])) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace

bool ShopController::IsHaveHatOnLevel() {
    return levelHat->isOnLevel;
}

void ShopController::SetIsHaveHatOnLevel(bool isHaveHat) {
    levelHat->isOnLevel = isHaveHat;
}

ShopHatPtr ShopController::PickedHatItem() {
    return levelHat->picked;
}

void ShopController::SetPickedHatItem(ShopHatPtr hat) {
    levelHat->picked = std::move(hat);
}

int ShopController::GiftProgress() {
    return SavedCount(GiftProgressKey);
}

void ShopController::SetGiftProgress(int progress) {
    SaveCount(GiftProgressKey, progress);
}

int ShopController::GiftID() {
    return SavedCount(GiftIdKey);
}

void ShopController::SetGiftID(int id) {
    SaveCount(GiftIdKey, id);
}

void ShopController::PurchaseData::Describe(Fields& fields) {
    fields("Items", Items);
}

void ShopController::Describe(Fields& fields) {
    fields("config", _config);
}

void ShopController::OnCreate() {
    Instance = this;
    Init();
}

void ShopController::OnDestroy() {
    // Another controller may have taken over Instance by now, and its entry must stay.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void ShopController::Init() {
    // A second run would restore the purchases again and list them twice.
    if (_isInitialized) {
        return;
    }
    // Needed before the record is read, as RestorePurchases looks items up by name.
    BuildMap();

    const ShopSkinPtr& defaultSkin = _config->DefaultSkin;
    const std::string record = TinyPlayerData::PurchasesJSON();
    // No record means a first run, so the selection and the gift state get their starting values.
    if (record.empty()) {
        if (defaultSkin) {
            TinyPlayerData::SetSelectedSkinName(defaultSkin->Name());
        }
        SetGiftID(0);
        SetGiftProgress(0);
    } else {
        RestorePurchases(record);
    }
    // Also covers a record that lacks the default skin. On a first run this writes the record, so
    // the next start restores it. With no default skin set, Purchase returns without doing
    // anything.
    if (!IsPurchased(defaultSkin)) {
        Purchase(defaultSkin, false);
    }
    _isInitialized = true;
}

void ShopController::BuildMap() {
    const auto add = [this](const ShopItemPtr& item) {
        if (item) {
            // emplace keeps the first entry for a name, so a default skin that is also in Skins is
            // not added twice.
            _map.emplace(item->Name(), item);
        }
    };
    std::ranges::for_each(_config->Hats, add);
    std::ranges::for_each(_config->Skins, add);
    add(_config->DefaultSkin);
}

void ShopController::RestorePurchases(const std::string& record) {
    if (std::optional<PurchaseData> data = FromJson<PurchaseData>(record)) {
        _internalPurchaseData = std::move(*data);
    } else {
        Log::Warning("The saved purchases are damaged; keeping the items that can still be made out");
        for (const auto& [name, item] : _map) {
            // The quotes are part of the search, so that "Red" is not found inside "DarkRed".
            if (record.find('"' + name + '"') != std::string::npos) {
                _internalPurchaseData.Items.push_back(name);
            }
        }
    }

    for (const std::string& name : _internalPurchaseData.Items) {
        // A name that the config no longer has is left out of the owned items but stays in the
        // record, and so survives the next save.
        if (ShopItemPtr item = Find(name)) {
            _purchsedItems.push_back(std::move(item));
        }
    }
}

bool ShopController::IsPurchased(const ShopItemPtr& item) const {
    return std::ranges::find(_purchsedItems, item) != _purchsedItems.end();
}

// Expects an item that is not owned yet, as it is appended to both lists without a check.
void ShopController::Purchase(const ShopItemPtr& item, bool resetGiftProgress) {
    if (!item) {
        return;
    }
    _purchsedItems.push_back(item);
    _internalPurchaseData.Items.push_back(item->Name());
    // Saved before the gift moves on, so that being killed in between cannot cost both the progress and the gift.
    TinyPlayerData::SetPurchasesJSON(ToJson(_internalPurchaseData));

    const ShopSkinPtr gift = GetCurrentGiftConfig();
    if (gift && gift->Name() == item->Name()) {
        // A gift skin won in the shop leaves the progress as it is for the next gift. Progress
        // goes back to zero when asked for, or when no gift is left to earn.
        if (resetGiftProgress || !HasGifts()) {
            SetGiftProgress(0);
        }
        TryPickAnotherGiftID();
    }
}

bool ShopController::IsAllItemsPurchased(ShopItemType type) const {
    switch (type) {
    case ShopItemType::Skin:
        // An empty list has nothing unowned and so counts as fully purchased.
        return !FindUnowned(*this, _config->Skins);
    case ShopItemType::Hats:
        return !FindUnowned(*this, _config->Hats);
    }
    throw std::invalid_argument("There is no item with type: " + EnumName(type) + " in config");
}

int ShopController::GetSkinsPrice() const {
    return PriceAt(_config->UnlockRandomPrices, TinyPlayerData::SkinsPurchaseCounter());
}

int ShopController::GetHatsPrice() const {
    return PriceAt(_config->UnlockHatsPrices, TinyPlayerData::HatsPurchaseCounter());
}

int ShopController::PriceAt(const std::vector<int>& prices, int counter) const {
    // With prices of 100 and 200, counters 0 and 1 give those two, and from 2 on the maximum
    // applies.
    return counter < std::ssize(prices) ? prices[counter] : _config->MaxUnlockRandomPrice;
}

float ShopController::GetGiftProgress() const {
    // Three of five levels give 0.6. Asking for readiness first caps the result at 1 and keeps a
    // target of zero out of the division.
    return IsGiftReady() ? 1.0f
                         : static_cast<float>(GiftProgress()) / static_cast<float>(_config->GiftCompleteLevelsTarget);
}

bool ShopController::HasGifts() const {
    return FindUnowned(*this, _config->SkinsGifts).has_value();
}

bool ShopController::IsGiftReady() const {
    return GiftProgress() >= _config->GiftCompleteLevelsTarget;
}

ShopSkinPtr ShopController::GetCurrentGiftConfig() {
    // An index within the list is returned even if that gift is owned, which is how Purchase
    // recognises the gift it has just added. Only an index past the end is moved to an unowned
    // gift, and null means that none is left.
    if (GiftID() >= std::ssize(_config->SkinsGifts)) {
        if (!HasGifts()) {
            return nullptr;
        }
        TryPickAnotherGiftID();
    }
    return _config->SkinsGifts[GiftID()];
}

void ShopController::TakeGift() {
    // Held in a local because Purchase moves the gift index on, while the name is still needed
    // below.
    const ShopSkinPtr gift = GetCurrentGiftConfig();
    if (!gift) {
        return;
    }
    Purchase(gift, true);
    TinyPlayerData::SetSelectedSkinName(gift->Name());
    // A gift counts as a skin unlock, so it raises the price of the next random skin too.
    TinyPlayerData::SetSkinsPurchaseCounter(TinyPlayerData::SkinsPurchaseCounter() + 1);
}

void ShopController::SkipGif() {
    // Steps past the skipped gift before searching. With three gifts, index 2 becomes 3, and the
    // search starts again from 0. If no other gift is unowned, it comes back to the same one.
    SetGiftID(GiftID() + 1);
    SetGiftProgress(0);
    TryPickAnotherGiftID();
}

void ShopController::TryPickAnotherGiftID() {
    const int start = GiftID() < std::ssize(_config->SkinsGifts) ? GiftID() : 0;
    // With every gift owned, the index stays at the start of the search.
    SetGiftID(FindUnowned(*this, _config->SkinsGifts, start).value_or(start));
}

int ShopController::CurrentHatIndex() const {
    const int index = SavedCount(CURRENT_HAT_INDEX_KEY);
    // A saved index past the end, as after the list got shorter, falls back to the first hat.
    return index < std::ssize(_config->Hats) ? index : 0;
}

bool ShopController::GetActualHatConfig(ShopHatPtr& hatConfig) {
    const std::optional<int> index = FindUnowned(*this, _config->Hats, CurrentHatIndex());
    if (index) {
        // Saves the hat actually found, so that SkipActualHatConfig steps on from the one on
        // offer. With all hats owned the index is left alone, and the caller gets null and false.
        Prefs::SetInt(CURRENT_HAT_INDEX_KEY, *index);
    }
    hatConfig = index ? _config->Hats[*index] : nullptr;
    return hatConfig != nullptr;
}

void ShopController::SkipActualHatConfig() {
    const int next = CurrentHatIndex() + 1;
    // Wraps from the last hat to the first. Ownership is not checked here, since
    // GetActualHatConfig searches on from this index.
    Prefs::SetInt(CURRENT_HAT_INDEX_KEY, next < std::ssize(_config->Hats) ? next : 0);
}

} // namespace UI
