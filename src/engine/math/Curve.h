#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

/// A smooth function through keys, level beyond the first and last. It never overshoots between two keys, and two
/// keys alone give a straight line. An empty curve is 0 everywhere.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys);
    static Curve Constant(float value) { return Curve({{0.0f, value}}); }
    /// From (0, 0) to (1, 1).
    static Curve Linear() { return Curve({{0.0f, 0.0f}, {1.0f, 1.0f}}); }

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
    std::vector<float> _slopes;
};

/// Colours blended along 0..1. An empty gradient is white.
struct Gradient {
    struct Key {
        float time = 0.0f;
        Color color;
    };

    /// In order of time.
    std::vector<Key> keys;

    Color Evaluate(float time) const;
};

} // namespace Engine
