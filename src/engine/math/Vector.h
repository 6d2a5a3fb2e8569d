/*
 * Vector types and the arithmetic on them that the rest of the maths is built from. Operations
 * made only of sums and products are constexpr; those that need a square root are merely inline,
 * and the longer ones are defined elsewhere. Equality and normalising share one tolerance, so a
 * vector that equals zero is also one that normalises to zero.
 */
#pragma once

#include "engine/math/Math.h"

namespace Engine {

/// Vectors closer than this are equal, and one shorter than this has no direction.
inline constexpr float VectorTolerance = 1e-5f;

// Follows the same rules for equality and normalising as Vector3.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector without a direction.
    Vector2 Normalized() const {
        const float length = Magnitude();
        // Dividing by a length near zero would magnify rounding noise into a direction, or give
        // not-a-number for zero itself.
        return length > VectorTolerance ? *this / length : Vector2{};
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return a * s; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) {
        // Comparing squares avoids the root and keeps this constexpr. Closeness does not chain: of
        // x = 0, 0.8e-5 and 1.6e-5, each equals its neighbour, but the first and last differ. Do
        // not use it for hashing or sorting.
        return (a - b).SqrMagnitude() < VectorTolerance * VectorTolerance;
    }
};

/// Left-handed: x right, y up, z forward.
struct Vector3 {
    // The navigation code passes the address of x to Recast and Detour as an array of floats, and
    // a vector of these as packed triples. Keep the three adjacent, in this order, and add no
    // other field.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Only declared here, because a constexpr member of the struct's own type needs the struct to
    // be complete. The values follow below it.
    static const Vector3 Zero, One, Right, Left, Up, Down, Forward, Back;

    static constexpr Vector3 Uniform(float value) { return {value, value, value}; }
    static constexpr Vector3 FromXY(Vector2 xy, float z = 0.0f) { return {xy.x, xy.y, z}; }

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }
    // Indices are not checked: whatever is neither 0 nor 1 gives z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector without a direction.
    Vector3 Normalized() const {
        const float length = Magnitude();
        return length > VectorTolerance ? *this / length : Vector3{};
    }
    // False as soon as one component is infinite or not-a-number.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return a * s; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) {
        // Not-a-number makes the comparison false, so such a vector does not even equal itself.
        return (a - b).SqrMagnitude() < VectorTolerance * VectorTolerance;
    }
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Left{-1, 0, 0};
inline constexpr Vector3 Vector3::Up{0, 1, 0};
inline constexpr Vector3 Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1};
inline constexpr Vector3 Vector3::Back{0, 0, -1};

// Plain storage for four components, which the product with a Matrix4 takes and returns; unlike
// the others it has no operators, and w starts at 0.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// For unit vectors this is the cosine of the angle between them: 1 when equal, 0 at right angles,
// -1 when opposite.
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Order matters, as swapping the arguments negates the result. Right with Up gives Forward, and
// the length is zero for parallel vectors, which callers use to detect them.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The product axis by axis.
constexpr Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// Works axis by axis, so the result may be neither argument: (1, 5, 0) and (2, 3, 0) give (1, 3,
// 0).
constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

constexpr Vector3 Abs(Vector3 a) {
    // The larger of a number and its negative is its absolute value, and this form can run at
    // compile time.
    return Max(a, -a);
}

inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * Math::Clamp01(t);
}

// Since the difference is rounded, t = 1 can miss `to` when the magnitudes are far apart: from 1e8
// to 1 gives 0.
constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * Math::Clamp01(t);
}

/// Turns and stretches one direction into another. Equal, opposite and zero ones are all fine.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
// Lands exactly on the target once it is within maxStep; a negative step moves away from it.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
/// In degrees, 0..180; 0 when either has no direction.
float Angle(Vector3 a, Vector3 b);
/// As Angle, negative when the turn from `a` to `b` runs against `axis`.
float SignedAngle(Vector3 a, Vector3 b, Vector3 axis);
// `onto` may have any length; one without a direction gives zero.
Vector3 Project(Vector3 vector, Vector3 onto);
// A normal without a direction leaves the vector as it is.
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
Vector2 ClampMagnitude(Vector2 vector, float maxLength);
// Shorter vectors come back unchanged, and a limit of 0 gives zero.
Vector3 ClampMagnitude(Vector3 vector, float maxLength);

} // namespace Engine
