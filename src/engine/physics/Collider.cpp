/*
 * Registers colliders with the physics world while they are enabled, and turns box, sphere and
 * capsule settings into one common world shape, a rounded box. Bounds and closest points are
 * worked out from that shape afresh on each call, so they follow the object's current pose. Scale
 * enters by its absolute value, so that mirroring gives no negative sizes.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Collider::Describe(Fields& fields) {
    fields("center", _center)("isTrigger", _isTrigger);
}

Bounds Collider::WorldBounds() const {
    return Shapes::BoundsOf(WorldShape());
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    return Shapes::ClosestPoint(WorldShape(), point);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

Collider::Shape BoxCollider::WorldShape() const {
    return {Host().TransformPoint(Center()), Host().Rotation(), Abs(Scale(_size, Host().LossyScale())) * 0.5f};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
}

Collider::Shape SphereCollider::WorldShape() const {
    const Vector3 scale = Abs(Host().LossyScale());
    // A sphere cannot become an ellipsoid, so under uneven scale the largest axis sets the radius.
    return {Host().TransformPoint(Center()), {}, {}, _radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius)("height", _height);
}

Collider::Shape CapsuleCollider::WorldShape() const {
    const Vector3 scale = Abs(Host().LossyScale());
    const float radius = _radius * std::max(scale.x, scale.z);
    // Takes the caps off the height: unscaled, radius 0.5 and height 2 leave a half spine of 0.5.
    // When the caps alone exceed the height, the spine is zero and a sphere remains.
    const float halfSpine = std::max(_height * scale.y * 0.5f - radius, 0.0f);
    return {Host().TransformPoint(Center()), Host().Rotation(), {0.0f, halfSpine, 0.0f}, radius};
}

} // namespace Engine
