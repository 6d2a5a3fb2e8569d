/*
 * Implements the cards of the chest row, from the tap to the paid reward. A tap disables the card
 * and raises its index; the listener then calls PlayChooseAnimation or Claim, and the reward
 * itself is claimed in ClaimReward. The completion action stored by Initialize runs straight after
 * payment for a plain Claim, and through FlyCurrency for currency. Initialize has to come first,
 * as the claim and the amount read the stored reward.
 */
#include "ui/rewards/RewardSlots.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/hub/ServicesHubBase.h"
#include "sdk/ads/AdsService.h"
#include "ui/counters/UIFxController.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

constexpr float MoveSeconds = 0.7f;
constexpr float ChosenScale = 1.25f;
constexpr float ChosenGreatScale = 1.2f;
constexpr float PressedScale = 0.8f;
constexpr float PressSeconds = 0.2f;
constexpr float ReleaseSeconds = 0.1f;

} // namespace

void RewardState::Describe(Fields& fields) {
    fields("icon", Icon)("text", Text)("root", Root);
}

void RewardSlot::Describe(Fields& fields) {
    fields("button", _button)("state", _state);
    fields("loadingState", _loadingState)("effectsCanvasGroup", _effectsCanvasGroup);
}

void RewardSlot::Initialize(RewardPtr reward, int index, Action onComplete) {
    _reward = std::move(reward);
    _index = index;
    _onCompleteCallback = std::move(onComplete);
    _state.Root->SetActive(true);
    _state.Icon->SetSprite(_reward->Icon);
}

void RewardSlot::OnEnable() {
    SetInteractable(true);
    // Paired with the removal in OnDisable, so a slot that is switched off and on again does not
    // gather handlers.
    _button->OnClick.Add(this, &RewardSlot::ClaimButton_OnClick);
}

void RewardSlot::OnDisable() {
    _button->OnClick.Remove(this);
}

void RewardSlot::Update() {
    // Readiness is polled only while the button takes taps. Once a choice locks the row, the
    // loading mark keeps its last state.
    if (_loadingState && _button->IsInteractable()) {
        _loadingState->SetActive(!Resolve<AdsService>().IsCanShowRewarded());
    }
}

void RewardSlot::Claim() {
    ClaimReward(_onCompleteCallback);
}

void RewardSlot::SetInteractable(bool isInteractable) {
    _button->SetInteractable(isInteractable);
}

void RewardSlot::SetEffectsActive(bool isActive, float opacityAnimationDuration) {
    // Ends a fade that is still running, so that two tweens do not pull the opacity in different
    // directions.
    Tweens::Kill(_effectsCanvasGroup);
    Tweens::Fade(*_effectsCanvasGroup, isActive ? 1.0f : 0.0f, opacityAnimationDuration);
}

void RewardSlot::ClaimButton_OnClick() {
    // Locked before the event is raised, so a second tap cannot select the slot while the listener
    // is at work.
    SetInteractable(false);
    OnRewardSelected.Raise(_index);
}

void RewardSlot::ClaimReward(Action onPaid) {
    // Only now, as two slots may hold the same reward.
    _reward->Initialize(_index);
    // An unpaid claim becomes an event, which lets the owner of the row offer the choice again.
    _reward->Claim(std::move(onPaid), Guard(this, [this] { OnRewardUnpaid.Raise(); }));
}

// The reward must be a CurrencyReward and the slot must have a text. The cast is to a reference,
// so another class of reward throws std::bad_cast.
void RewardSlot::ShowAmount() {
    _state.Text->SetText(std::to_string(dynamic_cast<CurrencyReward&>(*_reward).Amount));
}

// Move and scale are joined and last equally long, so the card reaches its place and its size
// together, after whatever the sequence already holds.
Sequence RewardSlot::AppendMove(const Sequence& sequence, const GameObject& to, float scale) {
    return sequence.Append(Tweens::LocalMove(Host(), to.LocalPosition(), MoveSeconds).SetEase(Ease::OutCubic))
        .Join(Tweens::Scale(Host(), scale, MoveSeconds).SetEase(Ease::InSine));
}

// The completion action is handed to the flight instead of being called here. As in ShowAmount,
// the reward must be a CurrencyReward.
void RewardSlot::FlyCurrency() {
    UIFxController::Instance->TransferToCounter(dynamic_cast<CurrencyReward&>(*_reward).Currency,
                                                _state.Icon->Host().Position().XY(), _onCompleteCallback);
}

void CurrencyRewardSlot::Describe(Fields& fields) {
    RewardSlot::Describe(fields);
    fields("onClickEffect", _onClickEffect);
}

void CurrencyRewardSlot::Initialize(RewardPtr reward, int index, Action onComplete) {
    RewardSlot::Initialize(std::move(reward), index, std::move(onComplete));
    ShowAmount();
}

// The press takes 0.2 s and the release 0.1 s, so the callback comes at 0.3 s. The move then takes
// 0.7 s, and the claim follows at about 1 s.
void CurrencyRewardSlot::PlayChooseAnimation(const GameObject& to, Action onChooseAnimationComplete) {
    Tweens::Kill(&Host(), true);
    const Sequence press = Tweens::MakeSequence(this)
                               .Append(Tweens::Scale(Host(), PressedScale, PressSeconds).SetEase(Ease::InSine))
                               .Append(Tweens::Scale(Host(), 1.0f, ReleaseSeconds).SetEase(Ease::InSine))
                               .AppendCallback(std::move(onChooseAnimationComplete));
    AppendMove(press, to, ChosenScale)
        .AppendCallback([this] { Claim(); })
        .SetLink(Host(), TweenLink::CompleteAndKillOnDisable);
}

// The amount is credited first and the flight only presents it, so the stored completion action
// goes to FlyCurrency and not to the claim.
void CurrencyRewardSlot::Claim() {
    ClaimReward([this] { FlyCurrency(); });
}

void CurrencyRewardSlot::ClaimButton_OnClick() {
    RewardSlot::ClaimButton_OnClick();
    _onClickEffect->SetActive(true);
}

void VideoRewardSlot::Describe(Fields& fields) {
    RewardSlot::Describe(fields);
    fields("maxPulsationScale", _maxPulsationScale)("phaseDuration", _phaseDuration)("pulsationEase", _pulsationEase);
}

// The loop has no end of its own. A phase goes one way, so at the default 0.5 s a full pulse out
// and back takes 1 s. Whoever scales the slot afterwards has to kill this tween first.
void VideoRewardSlot::PlayIdleAnimation() {
    Tweens::Scale(Host(), _maxPulsationScale, _phaseDuration)
        .SetEase(_pulsationEase)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void GreatCurrencyRewardSlot::Initialize(RewardPtr reward, int index, Action onComplete) {
    RewardSlot::Initialize(std::move(reward), index, std::move(onComplete));
    ShowAmount();
}

// Here the claim comes before the movement, since it needs a video: an unpaid card stays in the
// row. Once paid, the pulse is killed, the others are told to leave, the card moves and the
// currency flies. `to` is captured by reference and must outlive the video.
void GreatCurrencyRewardSlot::PlayChooseAnimation(const GameObject& to, Action onChooseAnimationComplete) {
    ClaimReward(Guard(this, [this, &to, onChooseAnimationComplete] {
        Tweens::Kill(&Host(), true);
        onChooseAnimationComplete();
        AppendMove(Tweens::MakeSequence(this), to, ChosenGreatScale).AppendCallback([this] { FlyCurrency(); });
    }));
}

} // namespace UI
