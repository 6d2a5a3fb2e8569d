#pragma once

#include "engine/math/Quaternion.h"

namespace Engine {

/// Column-major, as shaders take it; the default is the identity. `a * b` applies `b` first.
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then translates.
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// Left-handed, with clip-space depth from -1 to 1.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    constexpr Vector3 Column(int index) const { return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2]}; }
    constexpr Vector3 MultiplyVector(Vector3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
    /// Without the perspective division.
    constexpr Vector3 MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + Column(3); }
    /// All zeros when there is no inverse, as for an object scaled to nothing.
    Matrix4 Inverse() const;

    friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
    friend Vector4 operator*(const Matrix4& a, Vector4 v);
};

} // namespace Engine
