#pragma once

#include "engine/render/Mesh.h"

#include <optional>

namespace Engine {

enum class MeshShape { Group, Box, Sphere, Cylinder, Cone, Capsule, Torus, Plane, Lathe, Extrusion, Tube };

/// One shape of a composed mesh, as written in content; docs/formats.md explains the keys.
struct MeshPart {
    struct Repeat {
        int count = 1;
        Vector3 step;
        Vector3 turn;

        void Describe(Fields& fields);
    };

    MeshShape shape = MeshShape::Group;
    Vector3 size = Vector3::One;
    float round = 0.0f;
    float taper = 1.0f;
    std::optional<int> segments;
    std::vector<Vector2> profile;
    std::vector<Vector2> outline;
    float depth = 1.0f;
    std::vector<Vector3> path;
    std::vector<float> radii;
    int steps = 1;

    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::One;
    std::string mirror;
    Repeat repeat;

    std::optional<Color> color;
    std::optional<Color> topColor;
    std::optional<int> slot;
    std::optional<Vector4> uvRect;
    bool isFlat = false;
    bool castsShadow = true;

    MeshPtr mesh;
    std::vector<MeshPart> parts;

    void Describe(Fields& fields);
};

struct MeshRecipe {
    std::vector<MeshPart> parts;
    std::vector<MeshRecipe> blendShapes;

    void Describe(Fields& fields);
    /// With `isBlendable` the vertices and triangles do not depend on the parts' measures, at the price of some more.
    MeshGeometry Build(MeshDetail detail, bool isBlendable) const;
};

} // namespace Engine
