/*
 * Builds, multiplies and inverts matrices by passing the arithmetic to glm. Both sides hold
 * sixteen column-major floats, so a matrix crosses over as plain bits, without transposing.
 */
#include "engine/math/Matrix4.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include <bit>

namespace Engine {

namespace {

// The cast checks only that the sizes match, not the order of the elements, so Matrix4 must keep
// its single array of columns.
glm::mat4 ToGlm(const Matrix4& matrix) {
    return std::bit_cast<glm::mat4>(matrix);
}

Matrix4 FromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Matrix4>(matrix);
}

} // namespace

Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Vector3 x = rotation * Vector3::Right * scale.x;
    const Vector3 y = rotation * Vector3::Up * scale.y;
    const Vector3 z = rotation * Vector3::Forward * scale.z;
    // Each group of four is a column: the images of the three axes, then the translation.
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * Math::Deg2Rad, aspect, nearPlane, farPlane));
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Matrix4 Matrix4::Inverse() const {
    const glm::mat4 inverse = glm::inverse(ToGlm(*this));
    // One infinite or not-a-number entry spoils the sum, so a single test covers all sixteen.
    const glm::vec4 sum = inverse[0] + inverse[1] + inverse[2] + inverse[3];
    return FromGlm(std::isfinite(sum.x + sum.y + sum.z + sum.w) ? inverse : glm::mat4(0.0f));
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    return FromGlm(ToGlm(a) * ToGlm(b));
}

Vector4 operator*(const Matrix4& a, Vector4 v) {
    const glm::vec4 product = ToGlm(a) * glm::vec4(v.x, v.y, v.z, v.w);
    return {product.x, product.y, product.z, product.w};
}

} // namespace Engine
