/*
 * Makes, blends and measures rotations, using glm for the trigonometry. Most constructors end in
 * AngleAxis, which normalises its axis and turns a missing one into no rotation.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

namespace {

glm::quat ToGlm(Quaternion q) {
    // glm's constructor takes w first, while Quaternion stores it last.
    return {q.w, q.x, q.y, q.z};
}

glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

// Near the vertical, Up would be almost parallel to the direction and the product would vanish, so
// Forward takes its place.
Vector3 AnyPerpendicular(Vector3 direction) {
    return Cross(std::abs(direction.y) < 0.99f ? Vector3::Up : Vector3::Forward, direction).Normalized();
}

} // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
    return AngleAxis(angles.y, Vector3::Up) * AngleAxis(angles.x, Vector3::Right) *
           AngleAxis(angles.z, Vector3::Forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    return unit == Vector3::Zero ? Identity : FromGlm(glm::angleAxis(degrees * Math::Deg2Rad, ToGlm(unit)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    if (z == Vector3::Zero) {
        return Identity;
    }
    const Vector3 x = Cross(up, z).Normalized();
    if (x == Vector3::Zero) {
        return FromToRotation(Vector3::Forward, z);
    }
    // Crossing again gives a true third axis, so `up` need not be at right angles to `forward`.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(x), ToGlm(Cross(z, x)), ToGlm(z))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 start = from.Normalized();
    const Vector3 axis = Cross(start, to.Normalized()).Normalized();
    // Equal and opposite directions both leave no axis. The angle, 0 or 180, then decides, and a
    // half turn works about any perpendicular.
    return AngleAxis(Angle(from, to), axis == Vector3::Zero ? AnyPerpendicular(start) : axis);
}

Vector3 Quaternion::EulerAngles() const {
    const Vector3 right = *this * Vector3::Right;
    const Vector3 forward = *this * Vector3::Forward;
    const float level = std::hypot(forward.x, forward.z);
    // Pitch stays within -90..90 before wrapping: looking straight up gives -90, which is returned
    // as 270.
    Vector3 radians{std::atan2(-forward.y, level), 0.0f, 0.0f};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, (*this * Vector3::Up).y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-right.z, right.x);
    }
    const auto wrap = [](float angle) {
        // Rounding noise just below zero would otherwise wrap to nearly 360.
        return std::abs(angle) < 1e-6f ? 0 : Math::Repeat(angle * Math::Rad2Deg, 360);
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quaternion Quaternion::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    const glm::quat a = ToGlm(from);
    // q and -q are the same rotation; flipping one when the dot product is negative takes the
    // short way.
    const glm::quat b = ToGlm(to) * Math::Sign(glm::dot(a, ToGlm(to)));
    return FromGlm(glm::normalize(glm::lerp(a, b, Math::Clamp01(t))));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), Math::Clamp01(t))));
}

float Angle(Quaternion a, Quaternion b) {
    // The absolute w keeps the result within 0..180, since a turn of 270 degrees is also one of
    // 90.
    const Quaternion turn = a.Inverse() * b;
    return 2.0f * std::atan2(Vector3{turn.x, turn.y, turn.z}.Magnitude(), std::abs(turn.w)) * Math::Rad2Deg;
}

} // namespace Engine
