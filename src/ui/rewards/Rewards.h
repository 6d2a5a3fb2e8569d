#pragma once

#include "engine/core/Event.h"
#include "framework/data/GameEnums.h"
#include "ui/store/ShopItemConfig.h"

#include <map>

namespace UI {

enum class RewardType { Common, Rare };

/// Something that the finish's chest can hold.
class RewardBase : public Engine::Object {
public:
    virtual void Describe(Engine::Fields& fields);

    /// The place in the row at which it is offered.
    void Initialize(int index) { _index = index; }
    int Index() const { return _index; }

    /// Credits the reward. One of the two runs, once: `onComplete`, or `onUnpaid` when a video was needed and did not
    /// pay. Either may be empty.
    virtual void Claim(Engine::Action onComplete, Engine::Action onUnpaid) = 0;
    /// False when the player has it, or is about to get it elsewhere.
    virtual bool IsWorthOffering() const { return true; }

    std::shared_ptr<Engine::Sprite> Icon;
    RewardType Type = RewardType::Common;
    std::string ID;

protected:
    void PayAfterVideo(Engine::Action pay, Engine::Action onUnpaid);
    void GrantItem(const ShopItemPtr& item) const;

private:
    int _index = 0;
};

using RewardPtr = std::shared_ptr<RewardBase>;

class CurrencyReward : public RewardBase {
public:
    void Describe(Engine::Fields& fields) override;
    void Claim(Engine::Action onComplete, Engine::Action onUnpaid) override;

    Infrastructure::CurrencyType Currency = Infrastructure::CurrencyType::Coins;
    int Amount = 0;
};

/// Paid for a video.
class GreatCurrencyReward final : public CurrencyReward {
public:
    void Claim(Engine::Action onComplete, Engine::Action onUnpaid) override;
};

/// Granted for a video, and complete when its popup is closed.
class HatReward final : public RewardBase {
public:
    void Describe(Engine::Fields& fields) override;
    void Claim(Engine::Action onComplete, Engine::Action onUnpaid) override;
    bool IsWorthOffering() const override;

    ShopHatPtr HatConfig;
};

/// Granted for a video, and complete when its popup is closed.
class SkinReward final : public RewardBase {
public:
    void Describe(Engine::Fields& fields) override;
    void Claim(Engine::Action onComplete, Engine::Action onUnpaid) override;
    bool IsWorthOffering() const override;

    ShopSkinPtr SkinItemConfig;
};

/// What the row at the chest draws from: its first place, its last, and the one in the middle.
struct RewardsConfig final : Engine::Asset {
    std::vector<RewardPtr> CommonRewards;
    std::vector<RewardPtr> SecondSlotRewards;
    std::vector<RewardPtr> RareRewards;

    void Describe(Engine::Fields& fields) override;
};

struct SlotsConfig final : Engine::Asset {
    /// The slot template for each class of reward, by the class's name.
    std::map<std::string, Engine::PrefabPtr> Slots;

    void Describe(Engine::Fields& fields) override;
};

} // namespace UI
