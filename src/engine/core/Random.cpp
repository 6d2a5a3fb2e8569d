/*
 * Draws reproducible random values. Each draw advances the one 64-bit state in Bits, so the seed
 * and the order of calls fix every result, and an added draw shifts all later ones.
 */
#include "engine/core/Random.h"

#include "engine/core/Static.h"

namespace Engine {

std::uint64_t RandomStream::Bits() {
    // SplitMix64: a counter, scrambled.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // Keeps 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and never
    // rounds up to 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

float RandomStream::Range(float low, float high) {
    return Math::Lerp(low, high, Value());
}

int RandomStream::Range(int low, int high) {
    if (high <= low) {
        return low;
    }
    // Widened first, as high - low can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

Vector2 RandomStream::InsideUnitCircle() {
    while (true) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1.0f) {
            return point;
        }
    }
}

RandomStream& Random() {
    static Static<RandomStream> stream;
    return *stream;
}

} // namespace Engine
