#pragma once

#include "ui/rewards/RewardSlots.h"

namespace UI {

/// The row of rewards at the finish's chest, of which the player takes one.
class RewardSlotsController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Draws the rewards and makes their slots. `onComplete` runs once, when one has been paid and presented.
    void Initialize(const RewardsConfig& rewardsConfig, const SlotsConfig& slotsConfig, Engine::Action onComplete);
    void Show();
    void Hide();

private:
    void OnLoaded() override;

    void SelectRewards(const RewardsConfig& config);
    void PlayAppearAnimation();
    void SetChoosing(bool isChoosing);
    void OnRewardSelected_Handler(int selectedIndex);
    void ShrinkOthers(const RewardSlot& chosen);

    std::vector<Engine::Ref<Engine::GameObject>> _slotRoots;
    Engine::Ref<Engine::GameObject> _uiRoot;
    Engine::Ref<Engine::GameObject> _slotsCenter;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::Image> _fadeBackground;
    float _fadeOpacity = 0.0f;
    float _moveDuration = 0.3f;
    Engine::Ease _moveEase = Engine::Ease::InQuart;
    float _scaleDuration = 0.3f;
    Engine::Ease _scaleEase = Engine::Ease::InQuart;
    float _finalSlotsScale = 1.0f;
    /// Of a rare reward's slot.
    float _rewardSlotScaleMultiplier = 1.0f;

    std::string _prompt;
    std::vector<RewardPtr> _rewards;
    std::vector<Engine::Ref<RewardSlot>> _slots;
    Engine::Sequence _slotsAppearSequence;
};

} // namespace UI
