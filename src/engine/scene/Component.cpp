/*
 * Forwards enabling and destruction to World, and starts routines only for live components.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    World::SetEnabled(*this, isEnabled);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Otherwise the routine is dropped and the handle is empty.
    return _host->IsActiveInHierarchy() && !_isDestroyed ? _routines.Start(std::move(routine)) : RoutineHandle();
}

void Destroy(Component& component) {
    World::Destroy(component);
}

} // namespace Engine
