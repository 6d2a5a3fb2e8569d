/*
 * Vector operations that need trigonometry, a rotation or a normalised direction. Angle works from
 * the cross and dot products, and Slerp combines it with Quaternion::AngleAxis.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quaternion.h"

namespace Engine {

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    const Vector3 start = from.Normalized();
    const Vector3 end = to.Normalized();
    if (start == Vector3::Zero || end == Vector3::Zero) {
        return Lerp(from, to, t);
    }
    Vector3 axis = Cross(start, end).Normalized();
    if (axis == Vector3::Zero) {
        if (Dot(start, end) > 0.0f) {
            return Lerp(from, to, t);
        }
        // Any axis would do for opposite directions; the most upright one keeps a turn on the ground level.
        axis = ProjectOnPlane(std::abs(start.y) < 0.99f ? Vector3::Up : Vector3::Right, start);
    }
    // Direction and length blend separately: halfway from (1, 0, 0) to (0, 0, 3) is a turn of 45
    // degrees and a length of 2.
    const Quaternion turn = Quaternion::AngleAxis(Angle(start, end) * Math::Clamp01(t), axis);
    return turn * start * Math::Lerp(from.Magnitude(), to.Magnitude(), t);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = Distance(current, target);
    // The test for zero matters when maxStep is negative, where the division would otherwise be by
    // zero.
    return distance <= maxStep || distance == 0.0f ? target : current + (target - current) * (maxStep / distance);
}

float Angle(Vector3 a, Vector3 b) {
    if (a == Vector3::Zero || b == Vector3::Zero) {
        return 0.0f;
    }
    // Both arguments carry the same factor, the product of the lengths, so neither vector has to
    // be normalised.
    return std::atan2(Cross(a, b).Magnitude(), Dot(a, b)) * Math::Rad2Deg;
}

float SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
    // Sign takes zero as positive, so parallel and opposite vectors give 0 and 180, not -180.
    return Angle(a, b) * Math::Sign(Dot(axis, Cross(a, b)));
}

Vector3 Project(Vector3 vector, Vector3 onto) {
    const Vector3 direction = onto.Normalized();
    return direction * Dot(vector, direction);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    return vector - Project(vector, normal);
}

Vector2 ClampMagnitude(Vector2 vector, float maxLength) {
    return vector.Magnitude() > maxLength ? vector.Normalized() * maxLength : vector;
}

Vector3 ClampMagnitude(Vector3 vector, float maxLength) {
    return vector.Magnitude() > maxLength ? vector.Normalized() * maxLength : vector;
}

} // namespace Engine
