#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// A rotation; the default is none. `a * b` applies `b` first.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static const Quaternion Identity;

    /// Degrees, applied about z, then x, then y.
    static Quaternion Euler(Vector3 angles);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns the forward axis onto `forward`. No rotation for a zero one; any roll when it runs along `up`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);
    /// The shortest turn that takes one direction to another.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Each angle in [0, 360).
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }

    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 axis{q.x, q.y, q.z};
        const Vector3 twice = Cross(axis, v) * 2.0f;
        return v + twice * q.w + Cross(axis, twice);
    }
};

inline constexpr Quaternion Quaternion::Identity{};

/// Normalised linear interpolation, the short way round.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
/// The turn between the two, in degrees.
float Angle(Quaternion a, Quaternion b);

} // namespace Engine
