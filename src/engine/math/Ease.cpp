#include "engine/math/Ease.h"

#include "engine/math/Math.h"

#include <array>

namespace Engine {

namespace {

float Bounce(float t) {
    // Parabolas that touch zero at ever wider intervals, the last one peaking at the end.
    constexpr std::array<float, 5> Touches = {0.0f, 0.25f, 0.75f, 1.75f, 3.75f};
    const float x = t * 2.75f;
    const auto next = std::upper_bound(Touches.begin(), Touches.end(), x);
    return (x - *(next - 1)) * (*next - x);
}

/// The "in" form of each family, in the order of the enum.
constexpr std::array<float (*)(float), 7> Families = {
    [](float t) { return 1.0f - std::cos(t * Math::Pi * 0.5f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * (2.7f * t - 1.7f); },
    [](float t) { return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * Math::Pi / 0.3f); },
    Bounce,
};

} // namespace

float Evaluate(Ease ease, float t) {
    t = Math::Clamp01(t);
    if (ease == Ease::Linear || t == 0.0f || t == 1.0f) {
        return t;
    }
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = Families[index / 3];
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return 1.0f - in(1.0f - t);
    default:
        return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
    }
}

} // namespace Engine
