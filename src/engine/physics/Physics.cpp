/*
 * Answers casts and overlap queries in two stages. The physics world first lists the proxies near
 * a bounding box, which also brings moved colliders up to date, and the exact shape tests then run
 * on that list. A ray is a box cast of zero size, so both share one path.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {

namespace {

/// Stands in for an endless cast, whose bounds would not be numbers.
constexpr float LongestCast = 1e4f;

} // namespace

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask) {
    return BoxCast(origin, {}, direction, {}, maxDistance, mask);
}

std::optional<RaycastHit> BoxCast(Vector3 center, Vector3 halfSize, Vector3 direction, Quaternion rotation,
                                  float maxDistance, LayerMask mask) {
    direction = direction.Normalized();
    if (direction == Vector3::Zero) {
        return std::nullopt;
    }
    maxDistance = std::min(maxDistance, LongestCast);
    const Shapes::Shape box{center, rotation, halfSize};
    const Bounds start = Shapes::BoundsOf(box);
    const Vector3 travel = direction * maxDistance;
    // Grows the starting bounds only towards the travel: for a travel of (3, -2, 0) the minimum
    // moves by (0, -2, 0) and the maximum by (3, 0, 0).
    const Bounds swept{start.min + Min(travel, {}), start.max + Max(travel, {})};

    std::optional<RaycastHit> nearest;
    for (const PhysicsWorld::Proxy* proxy : PhysicsWorld::Instance().Near(swept, mask)) {
        const std::optional<Shapes::Impact> impact = Shapes::Sweep(box, direction, maxDistance, proxy->shape);
        // On equal distances the first one stays, which is the collider enabled earlier, as Near
        // sorts by serial.
        if (impact && (!nearest || impact->distance < nearest->distance)) {
            const Vector3 point = Shapes::ClosestPoint(proxy->shape, center + direction * impact->distance);
            nearest = RaycastHit{proxy->collider, point, impact->normal, impact->distance};
        }
    }
    return nearest;
}

int OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation, LayerMask mask, std::span<Collider*> results) {
    const Shapes::Shape box{center, rotation, Abs(halfSize)};
    const auto distanceTo = [&](const Collider* collider) { return Distance(collider->ClosestPoint(center), center); };
    std::size_t count = 0;
    for (const PhysicsWorld::Proxy* proxy : PhysicsWorld::Instance().Near(Shapes::BoundsOf(box), mask)) {
        if (!Shapes::Overlap(box, proxy->shape)) {
            continue;
        }
        // Keeps the results sorted by insertion. With room for two and distances 1 and 3 held, a
        // newcomer at 2 overwrites the 3, while one at 4 finds its place at the end of the span
        // and is dropped. Equal distances, such as 0 for colliders around the center, stay in
        // order of enabling.
        const auto place = std::ranges::upper_bound(results.first(count), distanceTo(proxy->collider), {}, distanceTo);
        if (place != results.end()) {
            count = std::min(count + 1, results.size());
            std::shift_right(place, results.begin() + static_cast<std::ptrdiff_t>(count), 1);
            *place = proxy->collider;
        }
    }
    return static_cast<int>(count);
}

void Step() {
    PhysicsWorld::Instance().Step();
}

} // namespace Engine::Physics
