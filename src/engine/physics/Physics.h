#pragma once

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"

#include <optional>
#include <span>

namespace Engine {

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

/// Queries against the enabled colliders, triggers included, as their objects stand right now. Rays and casts return
/// the nearest hit and ignore colliders that they start inside; a zero direction hits nothing. None allocates.
namespace Physics {

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask);
std::optional<RaycastHit> BoxCast(Vector3 center, Vector3 halfSize, Vector3 direction, Quaternion rotation,
                                  float maxDistance, LayerMask mask);
/// Fills `results`, nearest to `center` first, and returns how many were written.
int OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation, LayerMask mask, std::span<Collider*> results);

/// Finds this frame's contacts and tells the listeners. Called by the runtime.
void Step();

} // namespace Physics

} // namespace Engine
