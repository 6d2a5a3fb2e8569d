#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider;

struct Collision {
    /// The other side's.
    Collider& collider;
};

/// For components that want contacts. They hear those of the colliders on their own object and, on an object with a
/// Rigidbody, those of the colliders below it as well. Only enabled components are told.
class ContactListener {
public:
    /// When either collider is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// When neither is.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~ContactListener() = default;
};

/// Makes the colliders on its object and below one body. A contact needs a body on at least one side, and none arises
/// within a body. Bodies move only by their transforms.
class Rigidbody final : public Component {};

/// A shape that follows its object's pose and scale. Once disabled it gives no more contacts, its exit included.
class Collider : public Component {
public:
    /// The shape in the world: a box of `halfSize` with its edges rounded outward by `radius`.
    struct Shape {
        Vector3 center;
        Quaternion rotation;
        Vector3 halfSize;
        float radius = 0.0f;
    };

    void Describe(Fields& fields) override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    /// In the object's own space.
    Vector3 Center() const { return _center; }

    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const;
    /// `point` itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    Vector3 _center;
    bool _isTrigger = false;
    int _proxy = -1;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;
    Vector3 Size() const { return _size; }

private:
    Vector3 _size = Vector3::One;
};

class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;
    float Radius() const { return _radius; }

private:
    float _radius = 0.5f;
};

/// Upright along the object's y axis; `height` includes the caps.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
};

} // namespace Engine
