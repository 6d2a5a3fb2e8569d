#pragma once

#include "engine/scene/Component.h"
#include "ui/store/ShopConfig.h"

#include <map>

namespace UI {

/// The player's cosmetics: what is owned, the gift skin being earned, and the hat that a level offers.
class ShopController final : public Engine::Component {
public:
    static constexpr std::string_view CURRENT_HAT_INDEX_KEY = "CURRENT_HAT_INDEX_KEY";

    static inline Engine::Ref<ShopController> Instance;

    /// Whether the current level shows a hat pickup.
    static bool IsHaveHatOnLevel();
    static void SetIsHaveHatOnLevel(bool isHaveHat);
    /// The hat picked up on this level, or null.
    static ShopHatPtr PickedHatItem();
    static void SetPickedHatItem(ShopHatPtr hat);

    /// Levels won toward the current gift. Saved at once, as is GiftID.
    static int GiftProgress();
    static void SetGiftProgress(int progress);
    /// The index of the current gift in SkinsGifts.
    static int GiftID();
    static void SetGiftID(int id);

    void Describe(Engine::Fields& fields) override;

    const ShopConfig& Config() const { return *_config; }

    /// Builds the store from the catalogue and the save, once.
    void Init();

    /// The catalogue's item of this asset name; null when there is none, or when it is not a `T`.
    template <class T = ShopItemConfig>
    std::shared_ptr<T> Find(std::string_view name) const {
        const auto entry = _map.find(name);
        return entry == _map.end() ? nullptr : std::dynamic_pointer_cast<T>(entry->second);
    }

    bool IsPurchased(const ShopItemPtr& item) const;
    /// Saves at once. Buying the current gift moves the gift on to the next.
    void Purchase(const ShopItemPtr& item, bool resetGiftProgress);
    bool IsAllItemsPurchased(ShopItemType type) const;
    int GetSkinsPrice() const;
    int GetHatsPrice() const;

    /// From 0 to 1.
    float GetGiftProgress() const;
    /// Some gift skin is not owned yet.
    bool HasGifts() const;
    bool IsGiftReady() const;
    /// May be owned already, or null, once there are no gifts left.
    ShopSkinPtr GetCurrentGiftConfig();
    /// The gift becomes owned and worn.
    void TakeGift();
    void SkipGif();
    /// Moves GiftID to the next gift that is not owned, counting the current one and wrapping round.
    void TryPickAnotherGiftID();

    int CurrentHatIndex() const;
    /// The next hat that is not owned; false, with `hatConfig` empty, when there is none.
    bool GetActualHatConfig(ShopHatPtr& hatConfig);
    void SkipActualHatConfig();

private:
    /// The saved record. Names that the catalogue does not know stay in it, for a version that does.
    struct PurchaseData {
        void Describe(Engine::Fields& fields);

        std::vector<std::string> Items;
    };

    void OnCreate() override;
    void OnDestroy() override;

    void BuildMap();
    void RestorePurchases(const std::string& record);
    int PriceAt(const std::vector<int>& prices, int counter) const;

    std::shared_ptr<ShopConfig> _config;
    std::vector<ShopItemPtr> _purchsedItems;
    std::map<std::string, ShopItemPtr, std::less<>> _map;
    PurchaseData _internalPurchaseData;
    bool _isInitialized = false;
};

} // namespace UI
