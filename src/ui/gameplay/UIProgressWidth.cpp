/*
 * Moves a bar in two steps per frame: the width eases toward the width of the current value, then
 * the value moves at a steady rate toward the target from SetValue. The percent label follows the
 * value, so it can be ahead of the width. Init must run first, as it measures the full width.
 */
#include "ui/gameplay/UIProgressWidth.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/configs/CounterNProgressBarConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "ui/core/Labels.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

/// The share of the remaining way that the width covers in a second, and how far the value moves in one.
constexpr float WidthSpeed = 4.0f;
constexpr float ValueSpeed = 2.0f;

} // namespace

void UIProgressWidth::Describe(Fields& fields) {
    fields("bar", _bar)("widthoffset", _widthoffset)("persents", _persents);
    fields("progressBarPointImage", _progressBarPointImage)("completedProgressBarImage", _completedProgressBarImage);
}

void UIProgressWidth::Init(float startValue) {
    if (!_isInitialized) {
        _maxWidth = Host().RequireComponent<RectTransform>().Width();
        _isInitialized = true;
    }
    _value = startValue;
    _targetValue = startValue;
    RefreshPercents();
    ApplySkin();
    SetBarWidth(WidthOfValue());
}

void UIProgressWidth::Update() {
    if (_bar) {
        // At 60 frames a second this covers 4 / 60, about 7%, of the gap. For a value of 0.5, a
        // full width of 300 and an offset of 20, the goal is 140.
        SetBarWidth(Math::Lerp(_bar->SizeDelta().x, WidthOfValue(), WidthSpeed * Time::DeltaTime()));
    }
    // From 0 to 1 takes half a second.
    _value = Math::MoveTowards(_value, _targetValue, ValueSpeed * Time::DeltaTime());
    RefreshPercents();
}

void UIProgressWidth::ApplySkin() {
    const Configs::CounterNProgressBarConfig& looks = Resolve<ResourcesService>().CounterNProgressBarConfig();
    // A skin without an entry leaves the present sprite and colour as they are.
    if (const Configs::CounterNProgressBarData* look = looks[TinyPlayerData::SelectedSkinName()]) {
        _progressBarPointImage->SetSprite(look->ProgressBarSprite);
        _completedProgressBarImage->SetColor(look->ProgressBarCompleteColor);
    }
}

void UIProgressWidth::SetBarWidth(float width) {
    _bar->SetSizeDelta({width, _bar->SizeDelta().y});
}

void UIProgressWidth::RefreshPercents() {
    if (_persents) {
        _persents->SetText(Labels::Percent(Math::ToInt(_value * 100.0f)));
    }
}

} // namespace UI
