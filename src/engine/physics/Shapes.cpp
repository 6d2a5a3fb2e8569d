/*
 * Tests and sweeps rounded boxes: a core box, possibly flattened to a line or a point, with a
 * radius around it. Pairs without any radius go through a separating axis test that yields exact
 * face normals. Other pairs measure the gap between the two cores and compare it with the sum of
 * the radii, and a sweep repeats this while stepping forward. Overlap and Sweep both choose
 * between the two ways by AreSharp.
 */
#include "engine/physics/Shapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <array>

namespace Engine::Shapes {

namespace {

constexpr float TouchDistance = 1e-4f;
constexpr int MaxSweepSteps = 32;

using Axes = std::array<Vector3, 3>;

Axes AxesOf(const Shape& shape) {
    return {shape.rotation * Vector3::Right, shape.rotation * Vector3::Up, shape.rotation * Vector3::Forward};
}

// Half the length of the box's shadow on `along`, which must be a unit vector: an unrotated box of
// half sizes (1, 2, 3) reaches 2 along y.
float Reach(const Axes& axes, Vector3 halfSize, Vector3 along) {
    return Dot(halfSize, Abs({Dot(axes[0], along), Dot(axes[1], along), Dot(axes[2], along)}));
}

Vector3 ClosestOnCore(const Shape& shape, Vector3 point) {
    const Vector3 local = shape.rotation.Inverse() * (point - shape.center);
    const Vector3 clamped = Max(-shape.halfSize, Min(local, shape.halfSize));
    // Returns an inner point untouched, not rotated there and back, so that rounding cannot turn a
    // zero gap into a tiny one.
    return clamped == local ? point : shape.center + shape.rotation * clamped;
}

/// The shortest way from the box at the core of `b` to that of `a`; zero when they meet.
Vector3 CoreGap(const Shape& a, const Shape& b) {
    // A core without size is a point, as for spheres and rays, and needs only a clamp instead of
    // the iterative solver below.
    if (a.halfSize == Vector3::Zero) {
        return a.center - ClosestOnCore(b, a.center);
    }
    if (b.halfSize == Vector3::Zero) {
        return ClosestOnCore(a, b.center) - b.center;
    }
    const auto vector = [](Vector3 v) { return btVector3(v.x, v.y, v.z); };
    const auto rotation = [](Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); };
    btBoxShape boxA(vector(a.halfSize));
    btBoxShape boxB(vector(b.halfSize));
    // The callers account for the radii, so Bullet's own margin is set to zero and the distance is
    // that between the bare cores.
    boxA.setMargin(0.0f);
    boxB.setMargin(0.0f);
    btGjkPairDetector::ClosestPointInput input;
    // Only the relative position matters, and placing `b` at the origin keeps precision far out in
    // the world.
    input.m_transformA = btTransform(rotation(a.rotation), vector(a.center - b.center));
    input.m_transformB = btTransform(rotation(b.rotation));
    btVoronoiSimplexSolver solver;
    btPointCollector result;
    btGjkPairDetector(&boxA, &boxB, &solver, nullptr).getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult || result.m_distance <= 0.0f) {
        return {};
    }
    const btVector3 gap = result.m_normalOnBInWorld * result.m_distance;
    return {gap.x(), gap.y(), gap.z()};
}

/// When two sharp boxes first overlap on every separating axis; a negative distance when they already do. Iterative
/// sweeps give only rough normals, and what walks on boxes needs a flat floor to read as exactly flat.
std::optional<Impact> SweepBoxes(const Shape& mover, Vector3 direction, float maxDistance, const Shape& target) {
    const Axes moverAxes = AxesOf(mover);
    const Axes targetAxes = AxesOf(target);
    // Below any distance a sweep accepts, so a pair that overlaps from the start ends with a
    // negative distance.
    Impact first{-1.0f, {}};
    float last = maxDistance;
    const auto canMeetAlong = [&](Vector3 axis) {
        const float reach = Reach(moverAxes, mover.halfSize, axis) + Reach(targetAxes, target.halfSize, axis);
        const float offset = Dot(target.center - mover.center, axis);
        const float speed = Dot(direction, axis);
        // Without movement along the axis the spans must overlap already. Overlap passes a zero
        // direction, so all its axes end here and touching counts as meeting.
        if (std::abs(speed) < 1e-7f) {
            return std::abs(offset) <= reach;
        }
        // With offset 5, reach 1 and speed 1 the spans meet at 4 and part at 6. At speed -1 they
        // would have parted at -4, which the last check rejects as moving away.
        const float enter = (offset - reach * Math::Sign(speed)) / speed;
        // Of axes that tie, the earlier one stands: the target's faces come first.
        if (enter > first.distance + 1e-6f) {
            first = {enter, axis * -Math::Sign(speed)};
        }
        last = std::min(last, (offset + reach * Math::Sign(speed)) / speed);
        return last >= std::max(first.distance, 0.0f);
    };
    if (!std::ranges::all_of(targetAxes, canMeetAlong) || !std::ranges::all_of(moverAxes, canMeetAlong)) {
        return std::nullopt;
    }
    for (const Vector3 a : targetAxes) {
        for (const Vector3 b : moverAxes) {
            const Vector3 across = Cross(a, b);
            // Nearly parallel edges give no usable cross product, and the face axes already cover
            // them.
            if (across.SqrMagnitude() > 1e-6f && !canMeetAlong(across.Normalized())) {
                return std::nullopt;
            }
        }
    }
    return first;
}

bool AreSharp(const Shape& a, const Shape& b) {
    return a.radius == 0.0f && b.radius == 0.0f;
}

} // namespace

Bounds BoundsOf(const Shape& shape) {
    const Axes axes = AxesOf(shape);
    // Adds up what each turned axis contributes: half sizes (1, 2, 0.5) turned by 90 degrees about
    // z reach (2, 1, 0.5).
    const Vector3 reach = Abs(axes[0]) * shape.halfSize.x + Abs(axes[1]) * shape.halfSize.y +
                          Abs(axes[2]) * shape.halfSize.z + Vector3::Uniform(shape.radius);
    return {shape.center - reach, shape.center + reach};
}

Vector3 ClosestPoint(const Shape& shape, Vector3 point) {
    return MoveTowards(ClosestOnCore(shape, point), point, shape.radius);
}

bool Overlap(const Shape& a, const Shape& b) {
    return AreSharp(a, b) ? SweepBoxes(a, {}, 0.0f, b).has_value() : CoreGap(a, b).Magnitude() <= a.radius + b.radius;
}

std::optional<Impact> Sweep(const Shape& mover, Vector3 direction, float maxDistance, const Shape& target) {
    if (AreSharp(mover, target)) {
        const std::optional<Impact> impact = SweepBoxes(mover, direction, maxDistance, target);
        return impact && impact->distance >= 0.0f ? impact : std::nullopt;
    }
    // Steps as far as is safe each time, which closes in on a convex shape quickly.
    Shape moved = mover;
    float distance = 0.0f;
    for (int step = 0; step < MaxSweepSteps && distance <= maxDistance; ++step) {
        moved.center = mover.center + direction * distance;
        const Vector3 gap = CoreGap(moved, target);
        const float clearance = gap.Magnitude() - mover.radius - target.radius;
        // How much of the gap one unit of travel closes: 1 when heading straight at the target, 0
        // or less when moving past or away, where a convex target can no longer be hit.
        const float closing = -Dot(direction, gap.Normalized());
        if (clearance <= TouchDistance) {
            return step == 0 ? std::nullopt : std::optional(Impact{distance, gap.Normalized()});
        }
        if (closing <= 0.0f) {
            break;
        }
        // The distance to the plane through the target's nearest point, square to the gap. With
        // clearance 2 and closing 0.5 that is 4, and nothing can touch earlier. When the steps run
        // out it counts as a miss.
        distance += clearance / closing;
    }
    return std::nullopt;
}

} // namespace Engine::Shapes
