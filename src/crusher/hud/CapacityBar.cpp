/*
 * Draws the carried bones as a vertical bar against a marker line that rises with the Capacity
 * upgrade. Update recomputes the layout from the player's data and starts or stops the blinking
 * sign. The fill is scaled by the marker's height, so a load of 1 ends exactly at the line.
 */
#include "crusher/hud/CapacityBar.h"

#include "crusher/configs/CrusherUpgradesConfig.h"
#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/TinyPlayerData.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

namespace {

/// Above this height the marker's label moves aside.
constexpr float NearTop = 0.9f;

const PlayerUpgradeableSetting& Capacity() {
    return Configs::CrusherUpgradesConfig::GetSetting(CrusherUpgrades::Capacity);
}

/// 1 at the Capacity upgrade's value, and more beyond it.
float Load() {
    // 30 bones at a capacity of 40 give 0.75. A capacity of zero or less counts as a full load,
    // which avoids the division.
    const float capacity = Capacity().Value();
    return capacity > 0.0f ? static_cast<float>(TinyPlayerData::GetBones()) / capacity : 1.0f;
}

} // namespace

void CapacityBar::Describe(Fields& fields) {
    fields("progress", _progress)("progressImage", _progressImage)("size", _size);
    fields("overWeight", _overWeight)("blinkSpeed", _blinkSpeed)("blinkScale", _blinkScale);
    fields("green", _green)("yellow", _yellow)("red", _red);
    fields("maxLine", _maxLine)("maxLabel", _maxLabel)("nonMaxLabelX", _nonMaxLabelX)("maxLabelX", _maxLabelX);
    fields("startY", _startY)("maxLevel", _maxLevel);
}

void CapacityBar::OnCreate() {
    Instance = this;
    TinyPlayerData::OnCrusherUpgraded.Add(this, [this](CrusherUpgrades type) {
        if (type == CrusherUpgrades::Capacity) {
            SetSize();
        }
    });
}

void CapacityBar::Update() {
    SetSize();
    if (Load() < 1.0f) {
        _blinkRoutine.Stop();
        // The blink can be stopped in the middle of a pulse, so the normal size is put back here.
        _overWeight->SetLocalScale(Vector3::One);
    } else if (!_blinkRoutine.IsRunning()) {
        // Started only when it is not yet running; a restart in each frame would hold the pulse at
        // its beginning.
        _blinkRoutine = StartCoroutine(Coroutine_Blink());
    }
}

void CapacityBar::SetSize() {
    const PlayerUpgradeableSetting& capacity = Capacity();
    // With a base of 10, a maximum of 50 and a value of 20, upgraded is 0.25. At a _maxLevel of
    // 0.5 that is halfway, and from a _startY of 0.3 the marker stands at 0.65 of the bar.
    const float upgraded = Math::InverseLerp(capacity.BaseValue, capacity.MaxValue(), capacity.Value());
    const float marker = Math::Lerp(_startY, 1.0f, Math::InverseLerp(0.0f, _maxLevel, upgraded));
    _maxLine->SetAnchoredPosition({_maxLine->AnchoredPosition().x, marker * _size.y});
    _maxLabel->SetAnchoredPosition({marker > NearTop ? _maxLabelX : _nonMaxLabelX, 0.0f});

    const float load = Load();
    const float fill = marker * load;
    // _lastFill starts at -1, which no normal fill equals, so the first call draws.
    if (fill != _lastFill) {
        // The image is cropped by the same share as the rectangle, so the picture is cut off and
        // not squashed.
        _progressImage->SetUvRect({{}, {1.0f, fill}});
        _progress->SetSizeDelta({_size.x, _size.y * fill});
        _progressImage->SetColor(ColorOf(load));
        _lastFill = fill;
    }
}

// Yellow lies at half load: 0.25 is midway between green and yellow, 0.75 midway between yellow
// and red.
Color CapacityBar::ColorOf(float load) const {
    return load < 0.5f ? Lerp(_green, _yellow, load * 2.0f) : Lerp(_yellow, _red, load * 2.0f - 1.0f);
}

Routine CapacityBar::Coroutine_Blink() {
    const double start = Time::Now();
    while (true) {
        // The absolute sine repeats after Pi, so one pulse lasts 1 / _blinkSpeed seconds, or half
        // a second at a speed of 2.
        const auto phase = static_cast<float>(Time::Now() - start) * Math::Pi * _blinkSpeed;
        _overWeight->SetLocalScale(Vector3::Uniform(1.0f + _blinkScale * std::abs(std::sin(phase))));
        co_await EndOfFrame();
    }
}

} // namespace Crusher
