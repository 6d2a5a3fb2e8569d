#pragma once

#include "engine/math/Geometry.h"

#include <array>

namespace Engine {

class Camera;

/// Where a picture is taken from.
struct View {
    static View Through(const Camera& camera);
    /// Without perspective, one unit to a pixel of the game's screen.
    static View OfScreen();

    Matrix4 viewProjection;
    Vector3 position;
    Vector3 right = Vector3::Right;
    Vector3 up = Vector3::Up;
    Vector3 forward = Vector3::Forward;
    /// Half the height that is seen one unit away; 0 without perspective.
    float spread = 0.0f;

    float DepthOf(Vector3 point) const { return Dot(point - position, forward); }
};

/// What a projection can see.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix4& viewProjection);

    /// May be true for a box just off a corner.
    bool Touches(const Bounds& bounds) const;

private:
    struct Plane {
        Vector3 normal;
        float offset = 0.0f;
    };

    std::array<Plane, 6> _planes;
};

/// The stretch of the world in front of a view that gets shadows. It is projected along the light onto the ground, so
/// that level ground has one depth and cannot shade itself.
struct ShadowArea {
    static constexpr int Resolution = 1536;

    static ShadowArea For(const View& view, Vector3 toLight);

    Matrix4 projection;
    /// The depth from the view at which shadows have faded out.
    float reach = 0.0f;
};

} // namespace Engine
