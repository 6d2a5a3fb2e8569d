#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

struct MeshRecipe;

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color;
};

/// Triangles that run clockwise seen from outside, so that their normal is `Cross(b - a, c - a)`.
struct MeshGeometry {
    /// The run of indices that is drawn with one material slot.
    struct Section {
        int slot = 0;
        int first = 0;
        int count = 0;
    };

    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    std::vector<Section> sections;
    Bounds bounds;

    void ComputeBounds();
};

/// A composed mesh can be built coarser, for when it is small on screen and for its shadow.
enum class MeshDetail { Full, Reduced, Silhouette };

/// Either composed from shapes in content (see docs/formats.md) and built on first use, or filled by code.
class Mesh final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Replaces everything with one section for slot 0. Normals are computed, smooth across texture seams too, and so
    /// are the bounds. Allocates only when the mesh outgrows its past size.
    void SetGeometry(std::span<const Vector3> positions, std::span<const Vector2> uvs, std::span<const int> triangles);

    const MeshGeometry& Geometry(MeshDetail detail = MeshDetail::Full) const;
    const std::vector<MeshVertex>& Vertices() const { return Geometry().vertices; }
    const Bounds& LocalBounds() const { return Geometry().bounds; }
    /// Differs after SetGeometry.
    int Version() const { return _version; }

    /// Null unless it is composed.
    const MeshRecipe* Recipe() const { return _recipe.get(); }

    int BlendShapeCount() const { return static_cast<int>(_blendShapes.size()); }
    /// Becomes `source` with its blend shapes applied by these weights, each from 0 to 100.
    void SetBlended(const Mesh& source, std::span<const float> weights);

private:
    void ComputeNormalsAndBounds() const;

    std::shared_ptr<MeshRecipe> _recipe;
    mutable std::array<MeshGeometry, 3> _geometry;
    mutable std::array<bool, 3> _isReady{};
    mutable std::vector<int> _weldTable;
    std::vector<std::vector<MeshVertex>> _blendShapes;
    int _version = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace Engine
