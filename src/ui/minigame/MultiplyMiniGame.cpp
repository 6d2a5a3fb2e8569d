/*
 * Swings a pointer and turns the multiplier it last picked up into reward labels. Construct must
 * come first to fill the slots, then StartGame sets it moving; the slots report back by setting
 * the current multiplier. Update moves the pointer and LateUpdate reads the result, so that order
 * within a frame matters.
 */
#include "ui/minigame/MultiplyMiniGame.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/configs/MiniGamesConfig.h"
#include "ui/core/Labels.h"
#include "ui/minigame/UIMultiplierGameSlot.h"

using namespace Engine;

namespace UI {

namespace {

constexpr float SwingDegrees = 40.0f;

} // namespace

void MultiplyMiniGame::Describe(Fields& fields) {
    fields("multiplierIndicator", _multiplierIndicator)("currentRewardValue", _currentRewardValue);
    fields("pointerPivot", _pointerPivot)("selector", _selector);
    fields("speed", _speed)("slotSelectedDistance", _slotSelectedDistance);
}

void MultiplyMiniGame::Construct(const Configs::MiniGameSettings& settings) {
    _sign = settings.Sign;
    _slots.clear();
    for (UIMultiplierGameSlot* slot : Host().GetComponentsInChildren<UIMultiplierGameSlot>()) {
        // The count of slots stored so far is the index of the next value, so the settings need at
        // least one value per slot.
        slot->Initialize(*this, settings.Values.at(_slots.size()), _sign);
        _slots.emplace_back(slot);
    }
}

void MultiplyMiniGame::StartGame(int currentBaseReward) {
    _baseReward = currentBaseReward;
    _pointerPivot->SetLocalRotation(Quaternion::Identity);
    for (const Ref<UIMultiplierGameSlot>& slot : _slots) {
        slot->SelectedState().SetActive(false);
    }
    _isStarted = true;
}

void MultiplyMiniGame::StopGame() {
    _isStarted = false;
    _onBadResultReached = nullptr;
}

void MultiplyMiniGame::StartDisposeWhenBadResultReached(Action onBadResultReachedCallback) {
    _onBadResultReached = std::move(onBadResultReachedCallback);
}

void MultiplyMiniGame::Update() {
    if (_isStarted) {
        // The angle runs from -40 to 40 degrees. It follows the unscaled clock, so it ignores time
        // scaling and doesn't necessarily start from the centre.
        const float angle = static_cast<float>(std::sin(Time::UnscaledNow() * _speed)) * SwingDegrees;
        _pointerPivot->SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
}

// By now the slots have seen this frame's swing, so the labels never promise what a stop would not pay.
void MultiplyMiniGame::LateUpdate() {
    if (_isStarted) {
        UpdateTexts();
    }
    if (_onBadResultReached && _currentMultiplierValue == _slots.at(0)->Value()) {
        // The callback is taken out before it runs, because it may lead to StopGame, which clears
        // the member. This also limits it to one call.
        std::exchange(_onBadResultReached, nullptr)();
    }
}

void MultiplyMiniGame::UpdateTexts() {
    if (_currentRewardValue) {
        // Either label may be absent. A base of 7 at multiplier 3 reads as 21, and a product too
        // large for an int is capped instead of wrapping.
        _currentRewardValue->SetText(Labels::Reward(Math::SaturatingMultiply(_baseReward, _currentMultiplierValue)));
    }
    if (_multiplierIndicator) {
        _multiplierIndicator->SetText(_sign + std::to_string(_currentMultiplierValue));
    }
}

} // namespace UI
