/*
 * Builds a mesh's geometry when it is first asked for and keeps it for each level of detail. A
 * composed mesh builds every level from its recipe; one filled by SetGeometry or SetBlended has no
 * recipe and uses the first level for all. Both of those raise the version. SetGeometry leaves
 * normals and bounds to the next call of Geometry, while SetBlended finishes its result at once.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"
#include "engine/render/shapes/MeshRecipe.h"

#include <fmt/core.h>

#include <bit>

namespace Engine {

namespace {

constexpr int NoVertex = -1;
constexpr float FullWeight = 100.0f;

using PositionBits = std::array<std::uint32_t, 3>;

/// The first vertex that was looked up at exactly the place of vertex `index`. `table` is an open hash table.
int FirstAtSamePlace(const std::vector<MeshVertex>& vertices, int index, std::vector<int>& table) {
    // Places are compared bit by bit, so 0 and -0 count as different.
    const auto bits = std::bit_cast<PositionBits>(vertices[index].position);
    const std::uint32_t hash = (bits[0] * 73856093u) ^ (bits[1] * 19349663u) ^ (bits[2] * 83492791u);
    // The mask needs a table size that is a power of two, and the search ends only at a match or a
    // free entry, so the table must never be full.
    for (std::size_t probe = hash ^ (hash >> 16);; ++probe) {
        int& entry = table[probe & (table.size() - 1)];
        if (entry == NoVertex) {
            entry = index;
        }
        if (std::bit_cast<PositionBits>(vertices[entry].position) == bits) {
            return entry;
        }
    }
}

} // namespace

void MeshGeometry::ComputeBounds() {
    // Starts from the first vertex, as a box started at the origin would always include the
    // origin.
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
    for (const MeshVertex& vertex : vertices) {
        bounds.Encapsulate(vertex.position);
    }
}

void Mesh::Describe(Fields& fields) {
    if (fields.IsReading() || !_recipe) {
        _recipe = std::make_shared<MeshRecipe>();
    }
    _recipe->Describe(fields);
}

void Mesh::OnLoaded() {
    // Shapes are built with the same flag that Geometry passes for a mesh that has blend shapes.
    // The counts must agree because SetBlended pairs vertices by index.
    for (const MeshRecipe& shape : _recipe->blendShapes) {
        _blendShapes.push_back(shape.Build(MeshDetail::Full, true).vertices);
        if (_blendShapes.back().size() != Vertices().size()) {
            throw ContentError(
                fmt::format("{}: a blend shape must have the mesh's parts, points and segments", Path()));
        }
    }
}

void Mesh::SetGeometry(std::span<const Vector3> positions, std::span<const Vector2> uvs,
                       std::span<const int> triangles) {
    // The cast turns a negative index into a huge one, so one comparison catches both ends.
    const auto isOutside = [&](int index) { return static_cast<std::size_t>(index) >= positions.size(); };
    // Checked before anything is changed, so a throw leaves the mesh as it was.
    if (triangles.size() % 3 != 0 || std::ranges::any_of(triangles, isOutside)) {
        throw std::invalid_argument("A mesh's triangles must be made of its vertices");
    }
    MeshGeometry& geometry = _geometry[0];
    geometry.vertices.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Replacing the whole vertex also clears its old normal, to which ComputeNormalsAndBounds
        // would otherwise add.
        geometry.vertices[i] = {.position = positions[i], .uv = i < uvs.size() ? uvs[i] : Vector2{}};
    }
    geometry.indices.resize(triangles.size());
    std::ranges::copy(triangles, geometry.indices.begin());
    geometry.sections.assign(1, {.count = static_cast<int>(triangles.size())});
    _recipe.reset();
    _blendShapes.clear();
    _isReady = {};
    ++_version;
}

const MeshGeometry& Mesh::Geometry(MeshDetail detail) const {
    // Without a recipe a request for Reduced or Silhouette gets the full geometry.
    const auto level = static_cast<std::size_t>(_recipe ? detail : MeshDetail::Full);
    if (!_isReady[level]) {
        if (_recipe) {
            _geometry[level] = _recipe->Build(detail, !_recipe->blendShapes.empty());
        } else {
            ComputeNormalsAndBounds();
        }
        _isReady[level] = true;
    }
    return _geometry[level];
}

// Adds each shape's offset from the rest pose, scaled by its weight: at weight 50 a vertex that
// goes from y 1 to y 3 ends at 2. Missing weights count as zero and surplus ones are ignored. The
// source must be another mesh, as its rest pose is read while this one is written.
void Mesh::SetBlended(const Mesh& source, std::span<const float> weights) {
    const MeshGeometry& rest = source.Geometry();
    MeshGeometry& geometry = _geometry[0];
    geometry = rest;
    for (std::size_t shape = 0; shape < std::min(weights.size(), source._blendShapes.size()); ++shape) {
        const float share = weights[shape] / FullWeight;
        for (std::size_t i = 0; i < rest.vertices.size(); ++i) {
            const MeshVertex& target = source._blendShapes[shape][i];
            geometry.vertices[i].position += (target.position - rest.vertices[i].position) * share;
            geometry.vertices[i].normal += (target.normal - rest.vertices[i].normal) * share;
        }
    }
    geometry.ComputeBounds();
    _recipe.reset();
    // Marks the first level as ready, so that Geometry does not compute the normals anew over the
    // blended ones.
    _isReady = {true};
    ++_version;
}

void Mesh::ComputeNormalsAndBounds() const {
    std::vector<MeshVertex>& vertices = _geometry[0].vertices;
    const std::vector<int>& indices = _geometry[0].indices;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        MeshVertex& a = vertices[indices[i]];
        MeshVertex& b = vertices[indices[i + 1]];
        MeshVertex& c = vertices[indices[i + 2]];
        // Left unnormalised: its length is twice the triangle's area, so large triangles weigh
        // more in the sum.
        const Vector3 normal = Cross(b.position - a.position, c.position - a.position);
        a.normal += normal;
        b.normal += normal;
        c.normal += normal;
    }

    const int count = static_cast<int>(vertices.size());
    // At least twice as many entries as vertices: 5 vertices give 16, so a free entry always
    // remains.
    _weldTable.assign(std::bit_ceil(vertices.size() * 2), NoVertex);
    // Gathers the normals of all vertices at one place in the first of them, so that a texture
    // seam does not show as an edge.
    for (int i = 0; i < count; ++i) {
        if (const int first = FirstAtSamePlace(vertices, i, _weldTable); first != i) {
            vertices[first].normal += vertices[i].normal;
        }
    }
    // The first vertex of a place is normalised before the others read it, which leaves their
    // direction the same. Normals that cancel out give up.
    for (int i = 0; i < count; ++i) {
        const Vector3 sum = vertices[FirstAtSamePlace(vertices, i, _weldTable)].normal;
        const float length = sum.Magnitude();
        vertices[i].normal = length > 0.0f ? sum / length : Vector3::Up;
    }
    _geometry[0].ComputeBounds();
}

} // namespace Engine
