/*
 * Asks physics whether anything on the food layers overlaps a box ahead of the snake; subclasses
 * can override ShouldOpenMouth and aim the same test elsewhere.
 */
#include "snake/triggers/SnakeFoodTrigger.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"

namespace Snake {

using namespace Engine;

void SnakeFoodTrigger::Describe(Fields& fields) {
    fields("layerMask", _layerMask)("detectionDistance", _detectionDistance)("overlapBox", _overlapBox);
}

bool SnakeFoodTrigger::ShouldOpenMouth() const {
    // The box is placed along the world's forward axis, so a turning head tilts it without
    // swinging it off the road.
    return IsFoodInside(Vector3::Forward, Host().Rotation());
}

bool SnakeFoodTrigger::IsFoodInside(Vector3 lookDirection, Quaternion boxRotation) const {
    std::array<Collider*, 2> found{};
    const Vector3 center = Position() + lookDirection * _detectionDistance;
    return Physics::OverlapBox(center, _overlapBox * 0.5f, boxRotation, _layerMask, found) > 0;
}

} // namespace Snake
