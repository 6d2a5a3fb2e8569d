#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <array>
#include <optional>

namespace Engine {

class Texture;

struct QuadVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
    /// Above zero, the texture is a field of distances in its red channel, and the shape is where that exceeds this.
    float threshold = 0.0f;
};

/// The corners in order round the edge, either way. Repeating the last one makes a triangle.
using Quad = std::array<QuadVertex, 4>;

/// Takes unlit, blended quads. Their textures must live until the picture is finished; null is plain white.
class QuadBatch {
public:
    virtual void Add(const Texture* texture, const Quad& quad) = 0;

protected:
    ~QuadBatch() = default;
};

/// Quads in the scene, such as labels: in world space, fogged, hidden by what is in front of them.
class WorldQuads : public QuadBatch {
public:
    /// Starts a group of quads that are drawn in the order given; groups are drawn from back to front by `center`.
    /// With `isOnTop` nothing in the scene hides it. False when the sphere is out of view: skip the group then.
    virtual bool BeginGroup(Vector3 center, float radius, bool isOnTop = false) = 0;

protected:
    ~WorldQuads() = default;
};

/// Quads over the scene, in the order given and in pixels of the game's screen; z is ignored.
class ScreenQuads : public QuadBatch {
public:
    /// Call before each canvas, in rising order, so that ScreenModels come between them.
    virtual void BeginLayer(int sortingOrder) = 0;
    /// Holds for the quads that follow.
    virtual void SetClip(std::optional<Rect> clip) = 0;

protected:
    ~ScreenQuads() = default;
};

/// What the UI adds to a picture.
class Overlay {
public:
    virtual void DrawWorld(WorldQuads& quads) = 0;
    virtual void DrawScreen(ScreenQuads& quads) = 0;

protected:
    ~Overlay() = default;
};

} // namespace Engine
