/*
 * Derives an aspect ratio and evenly spaced x values from two corner points.
 */
#include "framework/helpers/SimpleRect.h"

#include "engine/assets/Fields.h"

namespace Infrastructure {

void SimpleRect::Describe(Engine::Fields& fields) {
    fields("minPoint", MinPoint)("maxPoint", MaxPoint);
}

float SimpleRect::Ratio() const {
    const Engine::Vector2 size = MaxPoint - MinPoint;
    return size.x / size.y;
}

std::vector<float> SimpleRect::GetMapXArray(int countX, float stepX) const {
    std::vector<float> values;
    for (int i = 0; i < countX; ++i) {
        // From 0.2 to 0.6 with a step of 0.5, the values are 0.2, 0.4 and 0.6, and a fourth stays
        // at 0.6.
        values.push_back(Engine::Math::Lerp(MinPoint.x, MaxPoint.x, static_cast<float>(i) * stepX));
    }
    return values;
}

} // namespace Infrastructure
