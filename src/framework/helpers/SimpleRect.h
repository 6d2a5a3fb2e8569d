#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace Engine {
class Fields;
}

namespace Infrastructure {

/// A rectangle of a texture.
struct SimpleRect {
    Engine::Vector2 MinPoint;
    Engine::Vector2 MaxPoint;

    void Describe(Engine::Fields& fields);

    /// Width over height.
    float Ratio() const;
    /// `countX` values from the left edge, each `stepX` of the width further, stopping at the right edge.
    std::vector<float> GetMapXArray(int countX, float stepX) const;
};

} // namespace Infrastructure
