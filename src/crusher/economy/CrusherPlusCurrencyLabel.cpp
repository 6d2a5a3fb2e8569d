/*
 * Shows a rising, fading "+n" by copying the template label. SpawnLabel sizes and fills the copy,
 * which then animates and destroys itself, so several can be in the air at once.
 */
#include "crusher/economy/CrusherPlusCurrencyLabel.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

using namespace Engine;

namespace Crusher {

namespace {

constexpr float MinMultiplier = 1.0f;
constexpr float MaxMultiplier = 4.0f;

} // namespace

void CrusherPlusCurrencyLabel::Describe(Fields& fields) {
    fields("image", _image)("text", _text)("moveTime", _moveTime)("moveHeight", _moveHeight);
}

void CrusherPlusCurrencyLabel::SpawnLabel(int amount, float scaleMultiplier) const {
    auto& label = Instantiate<CrusherPlusCurrencyLabel>(Host(), Host().Parent());
    // Width 1 keeps the template's size, 2.5 gives 1.5 times and 4 gives twice that size.
    const float growth = 1.0f + Math::InverseLerp(MinMultiplier, MaxMultiplier, scaleMultiplier);
    label.Host().SetLocalScale(Host().LocalScale() * growth);
    label._text->SetText(fmt::format("+{}", amount));
    // The copy is inactive like its template, so it is switched on before its coroutine starts.
    label.Host().SetActive(true);
    label.StartCoroutine(label.Coroutine_Rise());
}

Routine CrusherPlusCurrencyLabel::Coroutine_Rise() {
    const Vector3 start = Host().LocalPosition();
    for (float time = 0.0f; time < _moveTime;) {
        time += Time::DeltaTime();
        const float share = time / _moveTime;
        // Fades in until halfway and then out again. The last frame can push share past 1, where
        // the sine is negative, hence the clamp.
        const float alpha = Math::Clamp01(std::sin(share * Math::Pi));
        Host().SetLocalPosition(start + Vector3::Up * (_moveHeight * share));
        _text->SetAlpha(alpha);
        _image->SetAlpha(alpha);
        co_await EndOfFrame();
    }
    Destroy(Host());
}

} // namespace Crusher
