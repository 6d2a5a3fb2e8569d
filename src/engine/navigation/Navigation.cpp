/*
 * Bakes colliders into navigation meshes and answers nearest-point queries over them. Each surface
 * shares ownership of its mesh with one common list; queries search the whole list, while the
 * agents follow its last entry, so building a surface moves them to its mesh.
 */
#include "engine/navigation/Navigation.h"

#include "engine/assets/Fields.h"
#include "engine/navigation/BakedNavMesh.h"
#include "engine/scene/Scenes.h"

namespace Engine {

using Detail::BakedNavMesh;

void NavMeshSurface::Describe(Fields& fields) {
    fields("layers", _layers)("cellSize", _cellSize);
    fields("agentRadius", _agentRadius)("agentHeight", _agentHeight)("agentClimb", _agentClimb);
}

void NavMeshSurface::BuildNavMesh() {
    // The old mesh goes first, so a bake that yields nothing leaves the surface without one.
    RemoveData();
    std::vector<const Collider*> solids;
    for (const Collider* collider : Scenes::FindAll<Collider>()) {
        if (collider->IsEnabled() && !collider->IsTrigger() && _layers.Contains(collider->Host().Layer())) {
            solids.push_back(collider);
        }
    }
    std::vector<BakedNavMesh::Volume> volumes;
    for (const NavMeshModifierVolume* volume : Scenes::FindAll<NavMeshModifierVolume>()) {
        const GameObject& object = volume->Host();
        // Abs keeps the half size positive under a mirrored, negative scale.
        const Vector3 halfSize = Abs(Scale(volume->size, object.LossyScale())) * 0.5f;
        volumes.push_back({{object.TransformPoint(volume->center), object.Rotation(), halfSize}, volume->area});
    }
    _mesh = BakedNavMesh::Bake({_cellSize, _agentRadius, _agentHeight, _agentClimb}, solids, volumes);
    if (_mesh) {
        BakedNavMesh::Active().push_back(_mesh);
    }
}

void NavMeshSurface::RemoveData() {
    // Without a mesh this erases nothing, since null is never put in the list. The same holds
    // after RemoveAllData, which leaves the surfaces' own pointers alone.
    std::erase(BakedNavMesh::Active(), std::exchange(_mesh, nullptr));
}

void NavMeshModifierVolume::Describe(Fields& fields) {
    fields("center", center)("size", size)("area", area);
}

std::optional<Vector3> Navigation::SamplePosition(Vector3 position, float maxDistance, NavAreaMask areas) {
    std::optional<Vector3> nearest;
    for (const auto& mesh : BakedNavMesh::Active()) {
        const auto location = mesh->Nearest(position, maxDistance, areas);
        // Each hit tightens the limit: after one at distance 3, a later mesh must offer a point
        // within 3.
        if (location && Distance(location->position, position) <= maxDistance) {
            nearest = location->position;
            maxDistance = Distance(*nearest, position);
        }
    }
    return nearest;
}

void Navigation::RemoveAllData() {
    BakedNavMesh::Active().clear();
}

} // namespace Engine
