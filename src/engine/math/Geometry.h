/*
 * Value shapes for spatial work: a box that can grow by points or be carried through a matrix, a
 * flat rectangle and a ray.
 */
#pragma once

#include "engine/math/Matrix4.h"

namespace Engine {

/// A box along the axes.
struct Bounds {
    Vector3 min;
    Vector3 max;

    constexpr Vector3 Center() const { return (min + max) * 0.5f; }
    constexpr Vector3 Size() const { return max - min; }
    // Grows from the corners it has, so begin with a real point: a default box keeps the origin
    // inside.
    constexpr void Encapsulate(Vector3 point) {
        min = Min(min, point);
        max = Max(max, point);
    }

    /// The smallest box along the axes that holds this one after `matrix`.
    constexpr Bounds Transformed(const Matrix4& matrix) const {
        const Vector3 half = Size() * 0.5f;
        const Vector3 center = matrix.MultiplyPoint(Center());
        // Absolute values add up the farthest any corner gets. A unit cube turned 45 degrees about
        // y reaches 0.5 * 0.707 + 0.5 * 0.707 = 0.707 along x.
        const Vector3 reach =
            Abs(matrix.Column(0)) * half.x + Abs(matrix.Column(1)) * half.y + Abs(matrix.Column(2)) * half.z;
        return {center - reach, center + reach};
    }
};

struct Rect {
    Vector2 min;
    Vector2 max;

    constexpr Vector2 Center() const { return (min + max) * 0.5f; }
    constexpr Vector2 Size() const { return max - min; }
    constexpr bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct Ray {
    Vector3 origin;
    /// Of unit length.
    Vector3 direction;

    constexpr Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
