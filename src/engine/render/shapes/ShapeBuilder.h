#pragma once

#include "engine/render/shapes/MeshRecipe.h"

namespace Engine {

/// Makes the positions, normals, texture coordinates and triangles of one part's shape, about its own origin.
class ShapeBuilder {
public:
    /// With `isBlendable` no vertex or triangle is saved where a shape happens to be smooth or pointed.
    ShapeBuilder(MeshDetail detail, bool isBlendable) : _detail(detail), _isBlendable(isBlendable) {}

    MeshGeometry Build(const MeshPart& part);

private:
    /// A point of a 2D line with its normal. A sharp corner is two of them.
    struct Contour {
        Vector2 point;
        Vector2 normal;
        float distance = 0.0f;
        std::size_t source = 0;
    };

    void SharpBox(Vector3 size);
    void RoundBox(const MeshPart& part);
    void Cylinder(const MeshPart& part, float taper);
    void Capsule(const MeshPart& part, float width, float height);
    void Torus(const MeshPart& part);
    void Plane(const MeshPart& part);
    void Lathe(std::vector<Vector2> profile, int segments);
    void Extrusion(const MeshPart& part);
    void Tube(const MeshPart& part);

    int Segments(const MeshPart& part, int usual) const;
    std::vector<Contour> Trace(const std::vector<Vector2>& points, bool isClosed) const;
    void Revolve(const std::vector<Contour>& profile, int segments);
    void Stretch(Vector3 factors);
    /// Joins the vertices from `first` on as rows that run left to right and are stacked upwards, seen from outside.
    void JoinRows(int first, int rowLength);
    void AddTriangle(int a, int b, int c);
    int VertexCount() const { return static_cast<int>(_shape.vertices.size()); }

    MeshDetail _detail;
    bool _isBlendable;
    MeshGeometry _shape;
};

} // namespace Engine
