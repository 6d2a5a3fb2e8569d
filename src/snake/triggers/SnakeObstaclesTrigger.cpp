/*
 * Finds an obstacle in a box ahead of the head each frame and works out which way to push the
 * snake. The obstacle component may sit on the collider's object or on its parent, and it counts
 * only while it allows pushing. The result goes out through OnObstaclesCollide.
 */
#include "snake/triggers/SnakeObstaclesTrigger.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "snake/triggers/IObstacle.h"

namespace Snake {

using namespace Engine;

namespace {

const IObstacle* PushingObstacleOn(const GameObject* object) {
    const IObstacle* obstacle = object ? object->GetComponent<IObstacle>() : nullptr;
    return obstacle && obstacle->CanPushFromMe() ? obstacle : nullptr;
}

} // namespace

void SnakeObstaclesTrigger::Describe(Fields& fields) {
    fields("raycastRoot", _raycastRoot)("detectionDistance", _detectionDistance);
    fields("layerMask", _layerMask)("overlapBox", _overlapBox);
}

void SnakeObstaclesTrigger::Update() {
    std::array<Collider*, 1> found{};
    const Vector3 center = _raycastRoot->Position() + Host().Forward() * _detectionDistance;
    const Vector3 halfSize = _overlapBox * (_raycastRoot->LossyScale().x * 0.5f);
    if (Physics::OverlapBox(center, halfSize, Host().Rotation(), _layerMask, found) == 0) {
        return;
    }
    const Collider& collider = *found[0];
    const IObstacle* own = PushingObstacleOn(&collider.Host());
    if (!own && !PushingObstacleOn(collider.Host().Parent())) {
        return;
    }
    const Vector3 closestPoint = collider.ClosestPoint(center);
    // Points from the obstacle's surface to the centre of the box. When the centre lies inside the
    // collider the two points coincide and the direction is zero, which the last branch handles.
    Vector3 direction = (center - closestPoint).Normalized();
    // Only an obstacle on the collider's own object can dictate the direction; one found on the
    // parent merely lets the push through.
    if (own && own->ShouldAlwaysPushFromMe()) {
        direction = own->PushDirection();
    } else if (direction == Vector3::Zero) {
        // A fast snake is inside the obstacle by the time it looks, which is as head-on as a hit gets.
        direction = -Host().Forward();
    }
    OnObstaclesCollide.Raise(direction, closestPoint);
}

} // namespace Snake
