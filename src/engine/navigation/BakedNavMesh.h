#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"

#include <DetourNavMeshQuery.h>

namespace Engine::Detail {

/// A navigation mesh with the means to query it. An area's flag on its polygons is its bit of NavAreaMask.
class BakedNavMesh {
public:
    struct Settings {
        float cellSize;
        float agentRadius;
        float agentHeight;
        float agentClimb;
    };

    struct Volume {
        Collider::Shape box;
        NavArea area;
    };

    struct Location {
        dtPolyRef polygon = 0;
        Vector3 position;
    };

    /// Null when there is nowhere to walk.
    static std::shared_ptr<BakedNavMesh> Bake(const Settings& settings, const std::vector<const Collider*>& solids,
                                              const std::vector<Volume>& volumes);
    /// The meshes that surfaces hold, oldest first.
    static std::vector<std::shared_ptr<BakedNavMesh>>& Active();

    /// Looks within `reach` along each axis.
    std::optional<Location> Nearest(Vector3 position, float reach, NavAreaMask areas) const;
    dtNavMesh& Mesh() { return _mesh; }

private:
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
};

} // namespace Engine::Detail
