#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/rewards/Rewards.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace UI {

struct RewardState {
    Engine::Ref<Engine::Image> Icon;
    /// Null where there is no amount to show.
    Engine::Ref<Engine::Text> Text;
    Engine::Ref<Engine::GameObject> Root;

    void Describe(Engine::Fields& fields);
};

/// One card of the row at the chest.
class RewardSlot : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `onComplete` runs when the reward has been paid and presented, even if the slot is gone by then.
    virtual void Initialize(RewardPtr reward, int index, Engine::Action onComplete);
    /// Claims the reward on the way. `onChooseAnimationComplete` runs as the slot sets off for `to`.
    virtual void PlayChooseAnimation(const Engine::GameObject& /*to*/, Engine::Action /*onChooseAnimationComplete*/) {}
    virtual void PlayIdleAnimation() {}
    virtual void Claim();

    void SetInteractable(bool isInteractable);
    void SetEffectsActive(bool isActive, float opacityAnimationDuration);
    void Dispose() { Destroy(Host()); }

    /// The slot's index.
    Engine::Event<int> OnRewardSelected;
    /// The video that the reward needs was missing, failed or was left early.
    Engine::Event<> OnRewardUnpaid;

protected:
    virtual void ClaimButton_OnClick();

    void ClaimReward(Engine::Action onPaid);
    /// Writes the amount of a currency reward.
    void ShowAmount();
    Engine::Sequence AppendMove(const Engine::Sequence& sequence, const Engine::GameObject& to, float scale);
    /// Flies a currency reward to its counter, and completes.
    void FlyCurrency();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Engine::Ref<Engine::Button> _button;
    RewardState _state;
    /// Shown while no video is ready; null on a slot that needs none.
    Engine::Ref<Engine::GameObject> _loadingState;
    Engine::Ref<Engine::CanvasGroup> _effectsCanvasGroup;

    RewardPtr _reward;
    Engine::Action _onCompleteCallback;
    int _index = 0;
};

class CurrencyRewardSlot final : public RewardSlot {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(RewardPtr reward, int index, Engine::Action onComplete) override;
    void PlayChooseAnimation(const Engine::GameObject& to, Engine::Action onChooseAnimationComplete) override;
    void Claim() override;

private:
    void ClaimButton_OnClick() override;

    Engine::Ref<Engine::GameObject> _onClickEffect;
};

/// A slot whose reward costs a video. It pulses to draw the eye.
class VideoRewardSlot : public RewardSlot {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayIdleAnimation() final;

private:
    float _maxPulsationScale = 1.0f;
    float _phaseDuration = 0.5f;
    Engine::Ease _pulsationEase = Engine::Ease::InOutSine;
};

class GreatCurrencyRewardSlot final : public VideoRewardSlot {
public:
    void Initialize(RewardPtr reward, int index, Engine::Action onComplete) override;
    void PlayChooseAnimation(const Engine::GameObject& to, Engine::Action onChooseAnimationComplete) override;
};

class HatRewardSlot final : public VideoRewardSlot {};

class SkinRewardSlot final : public VideoRewardSlot {};

} // namespace UI
