/*
 * Turns the size of a collider into standing places, as a grid, an arc or a set of rings. Points
 * are in the container's own space at height zero, and EnemyContainer::Init carries them into the
 * world. Each shape must return exactly MaxCount points, since callers use that number to index
 * the places.
 */
#include "crusher/spawners/SpawnerShapes.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"

#include <numeric>

using namespace Engine;

namespace Crusher {

namespace {

constexpr float FullTurn = 360.0f;

/// From -0.5 to 0.5 across a grid.
float GridShare(int index, int count) {
    // Five give -0.5, -0.25, 0, 0.25 and 0.5. A count of one is set apart, as it would divide by
    // zero.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) - 0.5f : 0.0f;
}

/// The middle of one of `count` equal slices of an arc.
float SliceAngle(int index, int count, float arc) {
    // Four slices of 360 degrees give 45, 135, 225 and 315, so no point falls on the seam.
    return (static_cast<float>(index) + 0.5f) * arc / static_cast<float>(count);
}

Vector3 PointOnCircle(const SphereCollider& sphere, float radius, float degrees) {
    return sphere.Center().WithY(0.0f) + Quaternion::AngleAxis(degrees, Vector3::Up) * Vector3::Forward * radius;
}

} // namespace

template <class Container>
void BoxSpawner<Container>::Describe(Fields& fields) {
    Container::Describe(fields);
    fields("rowCount", _rowCount)("lineCount", _lineCount);
}

template <class Container>
std::vector<Vector3> BoxSpawner<Container>::LayOutPlaces() const {
    const BoxCollider& box = this->Host().template RequireComponent<BoxCollider>();
    std::vector<Vector3> places;
    for (int line = 0; line < _lineCount; ++line) {
        for (int row = 0; row < _rowCount; ++row) {
            const Vector3 share{GridShare(row, _rowCount), 0.0f, GridShare(line, _lineCount)};
            // Three rows in a box 8 wide stand at -4, 0 and 4 from its centre.
            places.push_back(box.Center().WithY(0.0f) + Scale(box.Size(), share));
        }
    }
    return places;
}

// The header declares these instantiations extern, so another container type needs a line both
// there and here.
template class BoxSpawner<CrusherEnemySpawnBuilding>;
template class BoxSpawner<CrusherEnemySpawnZone>;

void CrusherEnemySpawnerBuildingRound::Describe(Fields& fields) {
    CrusherEnemySpawnBuilding::Describe(fields);
    fields("count", _count)("spawnAngle", _spawnAngle);
}

std::vector<Vector3> CrusherEnemySpawnerBuildingRound::LayOutPlaces() const {
    const SphereCollider& sphere = Host().RequireComponent<SphereCollider>();
    // An arc of 180 starts at -90; two places then stand at -135 and -225, evenly about the back
    // at -180.
    const float firstEdge = -(FullTurn - _spawnAngle) / 2.0f;
    std::vector<Vector3> places;
    for (int i = 0; i < _count; ++i) {
        places.push_back(PointOnCircle(sphere, sphere.Radius(), firstEdge - SliceAngle(i, _count, _spawnAngle)));
    }
    return places;
}

void CrusherEnemySpawnZoneRound::Describe(Fields& fields) {
    CrusherEnemySpawnZone::Describe(fields);
    fields("enemiesCount", _enemiesCount);
}

int CrusherEnemySpawnZoneRound::MaxCount() const {
    // No rings give zero.
    return std::reduce(_enemiesCount.begin(), _enemiesCount.end());
}

std::vector<Vector3> CrusherEnemySpawnZoneRound::LayOutPlaces() const {
    const SphereCollider& sphere = Host().RequireComponent<SphereCollider>();
    std::vector<Vector3> places;
    for (std::size_t ring = 0; ring < _enemiesCount.size(); ++ring) {
        // Counting from ring + 1 keeps the innermost ring off the centre: three rings in a radius
        // of 6 lie at 2, 4 and 6.
        const float radius = sphere.Radius() * static_cast<float>(ring + 1) / static_cast<float>(_enemiesCount.size());
        for (int i = 0; i < _enemiesCount[ring]; ++i) {
            places.push_back(PointOnCircle(sphere, radius, SliceAngle(i, _enemiesCount[ring], FullTurn)));
        }
    }
    return places;
}

} // namespace Crusher
