/*
 * Draws the rewards of the chest row, builds a card for each and lets the player take one.
 * Initialize clears the old row and fills the new one; Show then subscribes to the cards and
 * spreads them from the middle. A tap locks the row in OnRewardSelected_Handler, which sends
 * currency to the centre or claims any other reward in place, and an unpaid claim unlocks it
 * again. The roots, the rewards and the slots share one index, so their order must stay the same.
 */
#include "ui/rewards/RewardSlotsController.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Types.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/core/SlidingPopup.h"
#include "ui/counters/UICoinDataView.h"
#include "ui/counters/UIGemsDataView.h"

using namespace Engine;

namespace UI {

namespace {

// Index of the middle root, which gets the rare draw and is the point from which the row spreads.
constexpr std::size_t RarePlace = 1;
constexpr float AppearScale = 0.5f;
constexpr float EffectsFadeSeconds = 0.5f;
constexpr float ShrinkSeconds = 0.7f;

// The list must not be empty, or at() throws std::out_of_range.
RewardPtr Draw(const std::vector<RewardPtr>& rewards) {
    return rewards.at(Random().Range(0, static_cast<int>(rewards.size())));
}

// Filters a copy, because what is worth offering changes with what the player owns while the
// config stays whole. If the player has both of two rare items, no candidate is left and the place
// gets a common reward.
RewardPtr DrawRare(const RewardsConfig& config) {
    std::vector<RewardPtr> candidates = config.RareRewards;
    std::erase_if(candidates, [](const RewardPtr& reward) { return !reward || !reward->IsWorthOffering(); });
    return Draw(candidates.empty() ? config.CommonRewards : candidates);
}

} // namespace

void RewardSlotsController::Describe(Fields& fields) {
    fields("slotRoots", _slotRoots)("uiRoot", _uiRoot)("slotsCenter", _slotsCenter)("rewardText", _rewardText);
    fields("fadeBackground", _fadeBackground)("fadeOpacity", _fadeOpacity);
    fields("moveDuration", _moveDuration)("moveEase", _moveEase);
    fields("scaleDuration", _scaleDuration)("scaleEase", _scaleEase);
    fields("finalSlotsScale", _finalSlotsScale)("rewardSlotScaleMultiplier", _rewardSlotScaleMultiplier);
}

void RewardSlotsController::OnLoaded() {
    // Kept because a chosen currency reward overwrites the text; Show and SetChoosing put it back.
    _prompt = _rewardText->GetText();
}

void RewardSlotsController::Initialize(const RewardsConfig& rewardsConfig, const SlotsConfig& slotsConfig,
                                       Action onComplete) {
    Hide();
    SelectRewards(rewardsConfig);

    // Each slot gets a copy of this action, but the copies share one pending callback. The first
    // call empties it before running it, so later calls, even from within it, find nothing. An
    // empty onComplete is skipped the same way.
    const auto completeOnce = [pending = std::make_shared<Action>(std::move(onComplete))] {
        if (const Action complete = std::exchange(*pending, nullptr)) {
            complete();
        }
    };
    for (int index = 0; index < std::ssize(_rewards); ++index) {
        const RewardBase& reward = *_rewards[index];
        const GameObject& place = *_slotRoots[index];
        // The template is chosen by the reward's dynamic class, so a GreatCurrencyReward needs its
        // own entry even though it derives from CurrencyReward. A class without an entry makes
        // at() throw.
        auto& slot = Instantiate<RewardSlot>(slotsConfig.Slots.at(Types::NameOf(typeid(reward))), place.Parent());
        slot.Host().SetName(slot.Host().Name() + std::to_string(index + 1));
        slot.Host().SetLocalPosition(place.LocalPosition());
        slot.Initialize(_rewards[index], index, completeOnce);
        _slots.emplace_back(&slot);
    }
}

// With three roots, place 0 draws from the common list, place 1 from the rare one and place 2 from
// the second-slot list. The draws do not look at each other, so a reward listed in two of them can
// come up twice.
void RewardSlotsController::SelectRewards(const RewardsConfig& config) {
    _rewards.clear();
    for (std::size_t place = 0; place < _slotRoots.size(); ++place) {
        _rewards.push_back(place == RarePlace ? DrawRare(config)
                                              : Draw(place == 0 ? config.CommonRewards : config.SecondSlotRewards));
    }
}

void RewardSlotsController::Show() {
    _rewardText->SetText(_prompt);
    _uiRoot->SetActive(true);
    UICoinDataView::Instance->Show();
    UIGemsDataView::Instance->Show();
    for (const auto& slot : _slots) {
        slot->OnRewardSelected.Add(this, &RewardSlotsController::OnRewardSelected_Handler);
        slot->OnRewardUnpaid.Add(this, [this] { SetChoosing(true); });
        // A duration of zero hides the effects at once; they fade in when the row has spread.
        slot->SetEffectsActive(false, 0.0f);
    }
    PlayAppearAnimation();
    FadeInBackground(*_fadeBackground, _fadeOpacity, Host());
}

void RewardSlotsController::Hide() {
    _uiRoot->SetActive(false);
    _fadeBackground->Host().SetActive(false);
    // The member is emptied before the slots are destroyed, so it does not keep references to
    // them. This also lets Initialize call Hide when there is no row yet.
    for (const auto& slot : std::exchange(_slots, {})) {
        if (slot) {
            slot->Dispose();
        }
    }
}

void RewardSlotsController::PlayAppearAnimation() {
    // The row needs at least two roots, or at() throws.
    const float middle = _slotRoots.at(RarePlace)->LocalPosition().x;
    _slotsAppearSequence = Tweens::MakeSequence(this);
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        GameObject& slot = _slots[index]->Host();
        const float scale =
            _finalSlotsScale * (_rewards[index]->Type == RewardType::Rare ? _rewardSlotScaleMultiplier : 1.0f);
        const Tween move = Tweens::LocalMoveX(slot, slot.LocalPosition().x, _moveDuration).SetEase(_moveEase);
        const Tween grow = Tweens::Scale(slot, scale, _scaleDuration).SetEase(_scaleEase);
        // The starting size leaves out the rare multiplier. With a final scale of 1 and a
        // multiplier of 1.2, a common slot grows from 0.5 to 1 and a rare one from 0.5 to 1.2.
        _slotsAppearSequence.Insert(0.0f, move.From(middle))
            .Insert(0.0f, grow.From(Vector3::One * (_finalSlotsScale * AppearScale)));
    }
    // The idle animation waits for the end because it drives the same scale as the growth.
    _slotsAppearSequence.SetLink(*_uiRoot).OnComplete([this] {
        for (const auto& slot : _slots) {
            slot->PlayIdleAnimation();
            slot->SetEffectsActive(true, EffectsFadeSeconds);
        }
    });
}

void RewardSlotsController::SetChoosing(bool isChoosing) {
    for (const auto& slot : _slots) {
        slot->SetInteractable(isChoosing);
        slot->SetEffectsActive(isChoosing, EffectsFadeSeconds);
    }
    _rewardText->SetText(_prompt);
}

void RewardSlotsController::OnRewardSelected_Handler(int selectedIndex) {
    // A quick finger must not leave the row half spread.
    _slotsAppearSequence.Complete();
    // Has to come before the text is changed below, as SetChoosing puts the prompt back.
    SetChoosing(false);

    RewardSlot& chosen = *_slots[selectedIndex];
    // The cast also matches GreatCurrencyReward, whose slot asks for its video inside
    // PlayChooseAnimation. Hats and skins are claimed where they stand and presented by a popup.
    if (dynamic_cast<CurrencyReward*>(_rewards[selectedIndex].get())) {
        chosen.Host().SetAsLastSibling();
        _rewardText->SetText("你的奖励!");
        chosen.PlayChooseAnimation(*_slotsCenter, [this, &chosen] { ShrinkOthers(chosen); });
    } else {
        chosen.Claim();
    }
}

void RewardSlotsController::ShrinkOthers(const RewardSlot& chosen) {
    for (const auto& slot : _slots) {
        if (slot.Get() != &chosen) {
            GameObject& other = slot->Host();
            // An endless pulse would otherwise keep writing the scale that the next tween brings
            // to zero.
            Tweens::Kill(&other);
            Tweens::Scale(other, 0.0f, ShrinkSeconds).SetEase(Ease::InSine).SetLink(*_uiRoot).OnComplete([&other] {
                // Switched off before its scale is restored, so the slot does not flash back at
                // full size.
                other.SetActive(false);
                other.SetLocalScale(Vector3::One);
            });
        }
    }
}

} // namespace UI
