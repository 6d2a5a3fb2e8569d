/*
 * Listens to a collision handler's trigger while enabled, and switches off objects that enter on a
 * masked layer.
 */
#include "levels/common/DisableZone.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "framework/helpers/CollisionHandler.h"

using namespace Engine;

namespace LevelElements {

void DisableZone::Describe(Fields& fields) {
    fields("collisionHandler", _collisionHandler)("collisionMask", _collisionMask);
}

void DisableZone::OnEnable() {
    _collisionHandler->OnEnterTrigger.Add(this, &DisableZone::OnEnterTrigger_Handler);
}

void DisableZone::OnDisable() {
    _collisionHandler->OnEnterTrigger.Remove(this);
}

void DisableZone::OnEnterTrigger_Handler(Collider& other) {
    // The layer tested and the object switched off are both those of the collider's own object,
    // not of its parent.
    if (_collisionMask.Contains(other.Host().Layer())) {
        other.Host().SetActive(false);
    }
}

} // namespace LevelElements
