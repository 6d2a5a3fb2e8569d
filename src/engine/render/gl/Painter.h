#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Uploads.h"

namespace Engine::Gl {

/// Turns draw lists into calls of OpenGL, on whichever target is bound.
class Painter {
public:
    Painter();

    /// `density` is the picture's pixels to one of the game's screen.
    void BeginPicture(float density);
    /// Sets what the following calls share.
    void BeginPass(const View& view, const Atmosphere& air, const ShadowArea* shadows = nullptr);
    void DrawShadows(const DrawList& list);
    /// With the sky behind it, if the pass has one.
    void Draw(DrawList& list);
    /// Only the list's quads, in the order in which they were added and without regard to depth.
    void DrawFlat(const DrawList& list);

    int TriangleCount() const { return _triangleCount; }

private:
    void DrawSky();
    void DrawMesh(const DrawList::Item& item);
    void DrawOutline(const DrawList::Item& item, float width);
    void DrawQuads(const DrawList& list, const DrawList::Item& item);
    void DrawTriangles(int first, int count);

    const Program& Use(Source source, unsigned features);
    void UseMaterial(const Material& material);
    void UseSurface(const Material& material);
    void UseWater(const Material& material);
    /// The feature that the material's texture needs, if it has one.
    unsigned BindTexture(const Material& material);

    Programs _programs;
    Uploads _uploads;
    Mesh _skyDome;

    float _density = 1.0f;
    int _triangleCount = 0;
    int _pass = 0;
    View _view;
    Atmosphere _air;
    std::optional<ShadowArea> _shadows;
    const Program* _program = nullptr;
    const Material* _material = nullptr;
};

} // namespace Engine::Gl
