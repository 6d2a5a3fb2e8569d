/*
 * Turns solid colliders into a Detour navigation mesh and finds the nearest point on it. Bake has
 * BakePolygons voxelise the solids with Recast, carve out what an agent cannot use, apply the area
 * volumes and trace polygons; it then packs these into Detour's format. Area numbers are shifted
 * up by one on the Recast side and shifted back when the polygon flags are made. Nearest relies on
 * those flags to filter by area.
 */
#include "engine/navigation/BakedNavMesh.h"

#include "engine/core/Static.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace Engine::Detail {

namespace {

// The vertical resolution: agent height and climb are turned into whole steps of this size.
constexpr float CellHeight = 0.1f;
constexpr float MaxSlopeDegrees = 45.0f;
constexpr float MaxEdgeError = 1.0f;
// Drops isolated scraps of ground: with cells of 0.25, sixteen make one square unit.
constexpr int SmallestIslandCells = 16;
constexpr int SidesOfRoundShape = 12;
// Size of the query's node pool, which limits how much one path search can explore.
constexpr int QueryNodes = 256;

// Recast's objects must go back through its own free functions, so each owner carries the matching
// one.
template <class T>
using Owner = std::unique_ptr<T, void (*)(T*)>;

/// Recast's area 0 means no ground at all.
unsigned char RecastArea(NavArea area) {
    // The shift by one keeps an area numbered 0 from turning into "no ground".
    return area == NavArea::NotWalkable ? RC_NULL_AREA : static_cast<unsigned char>(static_cast<int>(area) + 1);
}

/// The shape as a prism: its bottom outline, then its top one. A sphere or a capsule stands in as an upright drum.
std::vector<Vector3> PrismOf(const Collider::Shape& shape) {
    std::vector<Vector3> corners;
    // Bottom before top: Rasterize and Mark both rely on this order and on equal halves.
    for (const float side : {-1.0f, 1.0f}) {
        if (shape.radius == 0.0f) {
            for (const Vector3 corner : {Vector3{-1, side, -1}, {-1, side, 1}, {1, side, 1}, {1, side, -1}}) {
                corners.push_back(shape.center + shape.rotation * Scale(corner, shape.halfSize));
            }
            continue;
        }
        for (int i = 0; i < SidesOfRoundShape; ++i) {
            const Quaternion turn = Quaternion::AngleAxis(360.0f * i / SidesOfRoundShape, Vector3::Up);
            // The rounded ends count towards the height: halfSize.y 0.5 with radius 0.5 makes a
            // drum 2 high.
            corners.push_back(shape.center + turn * Vector3{0, side * (shape.halfSize.y + shape.radius), shape.radius});
        }
    }
    return corners;
}

void Rasterize(rcContext& context, const std::vector<Vector3>& prism, int climbCells, rcHeightfield& field) {
    const int sides = static_cast<int>(prism.size()) / 2;
    std::vector<int> indices;
    for (int i = 0; i < sides; ++i) {
        const int next = (i + 1) % sides;
        // Two triangles for each side wall.
        indices.insert(indices.end(), {i, next, sides + next, i, sides + next, sides + i});
        // Both ends are fans around their first corner, so the sides touching it are skipped. A
        // box gets 8 wall and 4 end triangles. The opposite winding makes the top face up, which
        // the slope test needs.
        if (i > 0 && next > 0) {
            indices.insert(indices.end(), {sides, sides + i, sides + next, 0, next, i});
        }
    }
    const int triangles = static_cast<int>(indices.size()) / 3;
    // Triangles too steep to walk on keep this area, but are still rasterised and so act as
    // obstacles.
    std::vector<unsigned char> areas(indices.size() / 3, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, MaxSlopeDegrees, &prism[0].x, sides * 2, indices.data(), triangles, areas.data());
    std::ranges::replace(areas, RC_WALKABLE_AREA, RecastArea(NavArea::Walkable));
    // Where surfaces merge within climbCells of each other, the walkable area survives.
    rcRasterizeTriangles(&context, &prism[0].x, sides * 2, indices.data(), areas.data(), triangles, field, climbCells);
}

/// Gives an area to the ground within an upright shape, up to `belowTop` from its top.
void Mark(rcContext& context, const Collider::Shape& shape, float belowTop, NavArea area, rcCompactHeightfield& field) {
    const std::vector<Vector3> prism = PrismOf(shape);
    // Recast marks a vertical column over an outline, so shapes tilted by more than about 8
    // degrees are left out.
    if ((shape.rotation * Vector3::Up).y > 0.99f) {
        // Starting one cell lower catches ground level with the base.
        rcMarkConvexPolyArea(&context, &prism[0].x, static_cast<int>(prism.size()) / 2, prism.front().y - CellHeight,
                             prism.back().y - belowTop, RecastArea(area), field);
    }
}

Owner<rcPolyMesh> BakePolygons(const BakedNavMesh::Settings& settings, const std::vector<const Collider*>& solids,
                               const std::vector<BakedNavMesh::Volume>& volumes) {
    // Needs at least one solid, which Bake checks beforehand.
    Bounds bounds = solids.front()->WorldBounds();
    for (const Collider* solid : solids) {
        bounds.Encapsulate(solid->WorldBounds().min);
        bounds.Encapsulate(solid->WorldBounds().max);
    }
    // Heights round up to a cell; starting a hair above a cell boundary keeps ground at a round height where it is.
    bounds.min.y = (std::floor(bounds.min.y / CellHeight) - 0.999f) * CellHeight;
    bounds.max.y += settings.agentHeight;
    // Both round against the agent: a height of 1.85 needs 19 free cells, while a climb of 0.45
    // allows only 4.
    const int heightCells = Math::CeilToInt(settings.agentHeight / CellHeight);
    const int climbCells = Math::FloorToInt(settings.agentClimb / CellHeight);
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, settings.cellSize, &width, &depth);

    rcContext context(false);
    const Owner<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const Owner<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owner<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Owner<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);

    rcCreateHeightfield(&context, *field, width, depth, &bounds.min.x, &bounds.max.x, settings.cellSize, CellHeight);
    for (const Collider* solid : solids) {
        Rasterize(context, PrismOf(solid->WorldShape()), climbCells, *field);
    }
    rcFilterWalkableLowHeightSpans(&context, heightCells, *field);
    rcBuildCompactHeightfield(&context, heightCells, climbCells, *field, *ground);
    // Only their skins were rasterised, so the ground inside tall solids still looks free.
    for (const Collider* solid : solids) {
        // Stopping short of the top by the climb height keeps the top itself walkable.
        Mark(context, solid->WorldShape(), settings.agentClimb, NavArea::NotWalkable, *ground);
    }
    // Pulls the ground back from edges and obstacles by the agent's radius, so its centre can go
    // anywhere on the mesh. The small deduction stops a quotient of 3.0000002 from costing a
    // fourth cell.
    rcErodeWalkableArea(&context, Math::CeilToInt(settings.agentRadius / settings.cellSize - 1e-3f), *ground);
    for (const BakedNavMesh::Volume& volume : volumes) {
        // After the erosion, so no margin forms around volumes. Recast leaves cells without ground
        // alone, and where volumes overlap the later one wins.
        Mark(context, volume.box, 0.0f, volume.area, *ground);
    }
    // Each step reads the result of the one before, and the chain stops at the first failure.
    // Monotone regions need no distance field.
    const bool isBuilt = rcBuildRegionsMonotone(&context, *ground, 0, SmallestIslandCells, 0) &&
                         rcBuildContours(&context, *ground, MaxEdgeError, 0, *contours) &&
                         rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons);
    if (!isBuilt || polygons->npolys == 0) {
        polygons.reset();
    }
    return polygons;
}

} // namespace

std::shared_ptr<BakedNavMesh> BakedNavMesh::Bake(const Settings& settings, const std::vector<const Collider*>& solids,
                                                 const std::vector<Volume>& volumes) {
    if (solids.empty()) {
        return nullptr;
    }
    const Owner<rcPolyMesh> polygons = BakePolygons(settings, solids, volumes);
    if (!polygons) {
        return nullptr;
    }
    for (int i = 0; i < polygons->npolys; ++i) {
        // Undoes the shift of RecastArea: area 2 is stored as 3 and gets the flag 1 << 2 = 4.
        polygons->flags[i] = static_cast<unsigned short>(1u << (polygons->areas[i] - 1));
    }
    // Fields not set below stay zero; without a detail mesh, Detour triangulates the polygons
    // itself.
    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons->verts;
    parameters.vertCount = polygons->nverts;
    parameters.polys = polygons->polys;
    parameters.polyAreas = polygons->areas;
    parameters.polyFlags = polygons->flags;
    parameters.polyCount = polygons->npolys;
    parameters.nvp = polygons->nvp;
    parameters.walkableHeight = settings.agentHeight;
    parameters.walkableRadius = settings.agentRadius;
    parameters.walkableClimb = settings.agentClimb;
    rcVcopy(parameters.bmin, polygons->bmin);
    rcVcopy(parameters.bmax, polygons->bmax);
    parameters.cs = settings.cellSize;
    parameters.ch = CellHeight;
    parameters.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // Allocated before it is set up because the query keeps a pointer to the mesh beside it, so
    // the object must not move.
    const auto baked = std::make_shared<BakedNavMesh>();
    const bool isReady = dtCreateNavMeshData(&parameters, &data, &size) &&
                         dtStatusSucceed(baked->_mesh.init(data, size, DT_TILE_FREE_DATA)) &&
                         dtStatusSucceed(baked->_query.init(&baked->_mesh, QueryNodes));
    return isReady ? baked : nullptr;
}

std::vector<std::shared_ptr<BakedNavMesh>>& BakedNavMesh::Active() {
    static Static<std::vector<std::shared_ptr<BakedNavMesh>>> meshes;
    return *meshes;
}

std::optional<BakedNavMesh::Location> BakedNavMesh::Nearest(Vector3 position, float reach, NavAreaMask areas) const {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areas.bits));
    const Vector3 extents = Vector3::Uniform(reach);
    Location location;
    _query.findNearestPoly(&position.x, &extents.x, &filter, &location.polygon, &location.position.x);
    // Detour uses 0 for no polygon, so an unsuccessful search needs no check of its status.
    return location.polygon != 0 ? std::optional(location) : std::nullopt;
}

} // namespace Engine::Detail
