#pragma once

#include "engine/core/Layers.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

enum class NavArea { Walkable, NotWalkable, BaseZone };

/// A set of areas. In content, a list of their names.
struct NavAreaMask {
    unsigned bits = ~0u;

    static constexpr NavAreaMask Of(NavArea area) { return {1u << static_cast<int>(area)}; }
    friend constexpr NavAreaMask operator|(NavAreaMask a, NavAreaMask b) { return {a.bits | b.bits}; }
};

namespace Detail {
class BakedNavMesh;
}

/// Bakes where one can walk from the enabled, solid colliders of its `layers` anywhere in the scene: their tops are
/// ground, their sides are walls. It has no mesh until it is built, and loses it when disabled.
class NavMeshSurface final : public Component {
public:
    void Describe(Fields& fields) override;

    void BuildNavMesh();
    void RemoveData();

private:
    void OnDisable() override { RemoveData(); }

    LayerMask _layers = LayerMask::All();
    float _cellSize = 0.3f;
    /// How far the mesh keeps from walls and edges.
    float _agentRadius = 0.3f;
    float _agentHeight = 1.5f;
    float _agentClimb = 0.4f;
    std::shared_ptr<Detail::BakedNavMesh> _mesh;
};

/// Gives the ground inside an upright box another area.
class NavMeshModifierVolume final : public Component {
public:
    void Describe(Fields& fields) override;

    Vector3 center;
    Vector3 size = Vector3::One;
    NavArea area = NavArea::NotWalkable;
};

namespace Navigation {

/// The nearest point of any built mesh within `maxDistance` and of these areas.
std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance, NavAreaMask areas = {});
/// Drops the mesh of every surface.
void RemoveAllData();

/// Moves the agents. Called by the runtime.
void Step();

} // namespace Navigation

} // namespace Engine
