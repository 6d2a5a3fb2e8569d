#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

/// Scalar helpers. Angles are in degrees unless a name says otherwise, and interpolation clamps.
namespace Engine::Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

/// Not-a-number reads as 0, so that a zero duration cannot poison what is interpolated with it.
constexpr float Clamp01(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

/// Unlike std::clamp this is defined for an empty range, where `low` wins.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return std::max(low, std::min(value, high));
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

inline float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-9f);
}

/// Wraps into [0, length).
inline float Repeat(float value, float length) {
    const float wrapped = length > 0.0f ? value - std::floor(value / length) * length : 0.0f;
    return wrapped < length ? std::max(wrapped, 0.0f) : 0.0f;
}

/// The shortest turn from one angle to another, in [-180, 180).
inline float DeltaAngle(float from, float to) {
    return Repeat(to - from + 180.0f, 360.0f) - 180.0f;
}

/// The nearest int to a wider result: `Saturate(std::int64_t{coins} + reward)`.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        Clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

/// Truncates toward zero. This and the roundings below saturate, and read not-a-number as 0.
inline int ToInt(double value) {
    return std::isnan(value) ? 0 : Saturate(static_cast<std::int64_t>(Clamp(value, -4e9, 4e9)));
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

} // namespace Engine::Math
