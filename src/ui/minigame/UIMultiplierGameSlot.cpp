/*
 * Each frame the slot measures how far its host is from the mini-game's selector, and while that
 * is within the game's limit it writes its value into the game and grows. Until Initialize has
 * handed over the game, Update does nothing.
 */
#include "ui/minigame/UIMultiplierGameSlot.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "ui/minigame/MultiplyMiniGame.h"

using namespace Engine;

namespace UI {

namespace {

constexpr float SelectedScale = 1.2f;
constexpr float ScaleSpeed = 4.0f;

} // namespace

void UIMultiplierGameSlot::Describe(Fields& fields) {
    fields("valueText", _valueText)("selectedState", _selectedState);
}

void UIMultiplierGameSlot::Initialize(MultiplyMiniGame& multiplyMiniGame, int value, std::string_view sign) {
    _miniGame = multiplyMiniGame;
    _value = value;
    _valueText->SetText(std::string(sign) + std::to_string(value));
}

void UIMultiplierGameSlot::Update() {
    if (!_miniGame) {
        return;
    }
    const bool isSelected =
        Distance(Host().Position(), _miniGame->Selector().Position()) <= _miniGame->SlotSelectedDistance();
    if (isSelected) {
        // The slot does not withdraw its value when the pointer leaves.
        _miniGame->SetCurrentMultiplierValue(_value);
    }
    const Vector3 targetScale = Vector3::Uniform(isSelected ? SelectedScale : 1.0f);
    // Frame time scales the step, so the swelling runs at the same speed at any frame rate.
    Host().SetLocalScale(MoveTowards(Host().LocalScale(), targetScale, ScaleSpeed * Time::DeltaTime()));
}

} // namespace UI
