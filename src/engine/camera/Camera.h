#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The perspective through which the scene is drawn, looking along its object's forward axis.
class Camera final : public Component {
public:
    /// The first enabled camera, or null.
    static Camera* Main();

    void Describe(Fields& fields) override;

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearPlane() const { return _nearPlane; }
    float FarPlane() const { return _farPlane; }
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    /// x and y run from 0 to 1 across the screen; z is the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    /// The same with x and y in pixels.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    /// Starts at the camera.
    Ray ScreenPointToRay(Vector2 point) const;

private:
    float _fieldOfView = 60.0f;
    float _nearPlane = 0.3f;
    float _farPlane = 300.0f;
};

} // namespace Engine
