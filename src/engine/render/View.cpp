/*
 * Works out what a picture shows and which part of it gets shadows. A View comes from a camera or
 * stands for the flat screen; its matrix can be cut into the planes of a Frustum to test boxes
 * against. ShadowArea::For takes a view and a light direction and fits a square-texelled or oblong
 * map around the ground in sight, in steps that hide its movement.
 */
#include "engine/render/View.h"

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"

namespace Engine {

namespace {

constexpr float ScreenWidth = Screen::Width;
constexpr float ScreenHeight = Screen::Height;
constexpr float ScreenDepth = 4000.0f;

constexpr float NearestShadow = 3.0f;
constexpr float ShadowReach = 30.0f;
/// A higher camera sees farther ground.
constexpr float ShadowReachPerHeight = 0.9f;
constexpr float LowestGround = -2.0f;
/// Casters lie within this height above or below the camera.
constexpr float CasterHeight = 64.0f;
/// The area grows in steps of this length, as any change of its size makes the shadows' edges crawl.
constexpr float AreaStep = 4.0f;
// Keeps the slopes finite for a light at or below the horizon: with x = 0.9 and y = 0.05 the slope
// is 4.5 instead of 18.
constexpr float LowestSun = 0.2f;

} // namespace

View View::Through(const Camera& camera) {
    const GameObject& object = camera.Host();
    return {camera.ProjectionMatrix() * camera.ViewMatrix(),
            object.Position(),
            object.Right(),
            object.Up(),
            object.Forward(),
            std::tan(camera.FieldOfView() * 0.5f * Math::Deg2Rad)};
}

View View::OfScreen() {
    // So far back that every point is looked at straight on.
    constexpr float EyeDistance = 1e5f;
    return {Matrix4::Orthographic(0.0f, ScreenWidth, 0.0f, ScreenHeight, -ScreenDepth, ScreenDepth),
            {ScreenWidth * 0.5f, ScreenHeight * 0.5f, -EyeDistance}};
}

Frustum::Frustum(const Matrix4& viewProjection) {
    const float* m = viewProjection.m;
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        // The matrix is stored by columns, so m[3], m[7], m[11], m[15] is the row that yields w.
        // Adding or subtracting row x, y or z gives the planes where w + x, w - x and so on are
        // zero, positive inside. The normals are not of unit length, which is fine as long as just
        // the sign is used.
        _planes[i] = {Vector3{m[3], m[7], m[11]} + Vector3{m[row], m[4 + row], m[8 + row]} * sign,
                      m[15] + m[12 + row] * sign};
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vector3 center = bounds.Center();
    const Vector3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(_planes, [&](const Plane& plane) {
        // Tests the corner that lies farthest along the normal; if even that one is behind a
        // plane, the whole box is outside.
        return Dot(plane.normal, center) + Dot(Abs(plane.normal), half) + plane.offset >= 0.0f;
    });
}

ShadowArea ShadowArea::For(const View& view, Vector3 toLight) {
    const float slopeX = toLight.x / std::max(toLight.y, LowestSun);
    const float slopeZ = toLight.z / std::max(toLight.y, LowestSun);
    // Written column by column. It slides a point along the light to height 0 and keeps its
    // negated height as depth: with slopes 0.5 and 0, (4, 2, 7) becomes (3, 7, -2).
    const Matrix4 ontoGround{{1, 0, 0, 0, -slopeX, -slopeZ, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1}};

    const float height = std::max(view.position.y - LowestGround, NearestShadow);
    const float reach = ShadowReach + height * ShadowReachPerHeight;
    const Vector3 start = ontoGround.MultiplyPoint(view.position + view.forward * NearestShadow);
    Bounds area{start, start};
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 0.0f, 0.5f, 1.0f}) {
            const Vector3 ray =
                view.forward + (view.right * (x * ScreenWidth / ScreenHeight) + view.up * y) * view.spread;
            // A ray advances one unit of depth per step, so a falling one meets the lowest ground
            // at height / -ray.y. From y = 10 the height is 12 and the reach 40.8; a ray with y =
            // -0.5 stops at 24.
            const float depth = ray.y < 0.0f ? std::min(reach, -height / ray.y) : reach;
            area.Encapsulate(ontoGround.MultiplyPoint(view.position + ray * depth));
        }
    }

    // Moving by whole texels keeps the edges of still shadows still.
    for (const int axis : {0, 1}) {
        // The added 0.1 leaves room for rounding the corner down: 40 units become 44, not 40, with
        // texels of about 0.029.
        const float size = std::ceil(area.Size()[axis] / AreaStep + 0.1f) * AreaStep;
        const float texel = size / Resolution;
        area.min[axis] = std::floor((area.Center()[axis] - size * 0.5f) / texel) * texel;
        area.max[axis] = area.min[axis] + size;
    }
    // Depth is the negated height, hence the sign. Whole units keep the depth range from shifting
    // with every small move of the camera.
    const float level = -std::round(view.position.y);
    const Matrix4 fit = Matrix4::Orthographic(area.min.x, area.max.x, area.min.y, area.max.y, level - CasterHeight,
                                              level + CasterHeight);
    return {fit * ontoGround, reach};
}

} // namespace Engine
