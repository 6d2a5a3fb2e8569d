#pragma once

#include "engine/physics/Collider.h"

#include <optional>

/// Geometry of the rounded boxes that all colliders come down to. A ray is a swept box of no size.
namespace Engine::Shapes {

using Shape = Collider::Shape;

struct Impact {
    float distance = 0.0f;
    /// Of the surface that was hit.
    Vector3 normal;
};

Bounds BoundsOf(const Shape& shape);
Vector3 ClosestPoint(const Shape& shape, Vector3 point);
bool Overlap(const Shape& a, const Shape& b);
/// Moves `mover` along the unit `direction`. Nothing when it misses, or overlaps `target` from the start.
std::optional<Impact> Sweep(const Shape& mover, Vector3 direction, float maxDistance, const Shape& target);

} // namespace Engine::Shapes
