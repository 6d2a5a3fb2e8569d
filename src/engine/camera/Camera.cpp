/*
 * Finds the main camera and converts between world, viewport and screen coordinates. HalfView
 * turns the field of view into the extent seen one unit ahead; WorldToViewportPoint divides by it
 * and ScreenPointToRay multiplies by it, so the two agree only while both use it.
 */
#include "engine/camera/Camera.h"

#include "engine/assets/Fields.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"

namespace Engine {

namespace {

constexpr float Aspect = static_cast<float>(Screen::Width) / Screen::Height;

/// Half the width and height of what is seen one unit in front of the camera.
Vector2 HalfView(float fieldOfView) {
    const float height = std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
    return {height * Aspect, height};
}

} // namespace

Camera* Camera::Main() {
    // Searched for rather than announced in OnEnable, so that it is there for every OnCreate of its scene.
    static Ref<Camera> main;
    // The last answer is kept while it remains usable; a camera that is gone, disabled or inactive
    // leads to a new search.
    if (!main || !main->IsEnabled() || !main->Host().IsActiveInHierarchy()) {
        const std::vector<Camera*> cameras = Scenes::FindAll<Camera>();
        const auto found = std::ranges::find_if(cameras, &Camera::IsEnabled);
        main = found == cameras.end() ? nullptr : *found;
    }
    return main;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", _fieldOfView)("nearPlane", _nearPlane)("farPlane", _farPlane);
}

Matrix4 Camera::ViewMatrix() const {
    // The view undoes the camera's transform. TRS applies its translation last, so the negated
    // position has to be turned by the inverse rotation too.
    const Quaternion unturn = Host().Rotation().Inverse();
    return Matrix4::TRS(unturn * -Host().Position(), unturn, Vector3::One);
}

Matrix4 Camera::ProjectionMatrix() const {
    return Matrix4::Perspective(_fieldOfView, Aspect, _nearPlane, _farPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = Host().InverseTransformDirection(point - Host().Position());
    // In the camera's own plane the division below would be by almost zero, so a default vector is
    // returned instead.
    if (std::abs(local.z) < VectorTolerance) {
        return {};
    }
    const Vector2 half = HalfView(_fieldOfView) * local.z;
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return Scale(WorldToViewportPoint(point), {Screen::Width, Screen::Height, 1.0f});
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    // Maps pixels to the range -1 to 1: the middle of the screen gives 0, 0 and so a ray straight
    // ahead.
    const Vector2 centred{2.0f * point.x / Screen::Width - 1.0f, 2.0f * point.y / Screen::Height - 1.0f};
    const Vector3 local = Vector3::FromXY(Scale(centred, HalfView(_fieldOfView)), 1.0f);
    return {Host().Position(), Host().TransformDirection(local.Normalized())};
}

} // namespace Engine
