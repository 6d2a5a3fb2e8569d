/*
 * Evaluates values and colors between timed keys. Curve works out a slope per key once and then
 * blends smoothly, while Gradient blends linearly. Both find the segment by binary search, so keys
 * must be sorted by time, and times beyond the ends give the end key.
 */
#include "engine/math/Curve.h"

#include "engine/math/Math.h"

namespace Engine {

namespace {

/// The first key after `time`.
template <class Key>
auto KeyAfter(const std::vector<Key>& keys, float time) {
    return std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
}

} // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)), _slopes(_keys.size()) {
    const auto secant = [this](std::size_t i) {
        const float span = _keys[i + 1].time - _keys[i].time;
        // Keys at the same time form a step, which counts as flat rather than dividing by zero.
        return span > 0.0f ? (_keys[i + 1].value - _keys[i].value) / span : 0.0f;
    };
    // With fewer than two keys there is no secant and size() - 2 would wrap around.
    for (std::size_t i = 0; _keys.size() > 1 && i < _keys.size(); ++i) {
        const float before = secant(i > 0 ? i - 1 : 0);
        const float after = secant(std::min(i, _keys.size() - 2));
        // The harmonic mean stays within twice the smaller slope, which rules out overshooting.
        _slopes[i] = before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    // Negated so that NaN also gives the first value.
    if (!(time > _keys.front().time)) {
        return _keys.front().value;
    }
    const auto next = KeyAfter(_keys, time);
    if (next == _keys.end()) {
        return _keys.back().value;
    }
    const auto i = static_cast<std::size_t>(next - _keys.begin()) - 1;
    const float span = next->time - _keys[i].time;
    const float rise = next->value - _keys[i].value;
    const float t = (time - _keys[i].time) / span;
    // Zero when both slopes match the straight line. With flat ends and a rise of 1, t = 0.25
    // gives a bend of -0.5 and a value 0.15625 above the previous key.
    const float bend = (1.0f - t) * (_slopes[i] * span - rise) - t * (_slopes[i + 1] * span - rise);
    return _keys[i].value + t * rise + t * (1.0f - t) * bend;
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) {
        return Color::White;
    }
    const auto next = KeyAfter(keys, time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? next->color : keys.back().color;
    }
    const Key& previous = *(next - 1);
    return Lerp(previous.color, next->color, Math::InverseLerp(previous.time, next->time, time));
}

} // namespace Engine
