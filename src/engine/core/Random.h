#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace Engine {

/// A seeded stream of random numbers that is the same on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits();
    /// In [0, 1).
    float Value();
    float Range(float low, float high);
    /// Excludes `high`; `low` when the range is empty.
    int Range(int low, int high);
    Vector2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

/// The game's stream: `Random().Range(0, 3)`. What only affects the picture keeps a stream of its own.
RandomStream& Random();

} // namespace Engine
