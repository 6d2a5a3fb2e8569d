#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "levels/finish/path/IPathElement.h"

namespace LevelElements {

/// As seen from above.
enum class RotationDirection { Clockwise = -1, CounterClockwise = 1 };

/// A helix about its object's y axis. It goes on beyond both its ends for distances outside them.
class ScrewPathElement final : public Engine::Component, public IPathElement {
public:
    void Describe(Engine::Fields& fields) override;

    float Radius() const { return _radius; }
    /// Call Rebuild afterwards.
    void SetRadius(float radius) { _radius = radius; }
    Engine::Vector3 GetPointAtNormalizedDistance(float value) const;

    Engine::Vector3 StartPoint() const override { return GetPointAtNormalizedDistance(0.0f); }
    Engine::Vector3 EndPoint() const override { return GetPointAtNormalizedDistance(1.0f); }
    float Length() const override { return _length; }
    Engine::Vector3 GetPointAtDistance(float distance) const override;
    Engine::Vector3 GetDirectionAtDistance(float distance) const override;
    void Rebuild() override;

private:
    float Normalize(float distance) const { return _length > 0.0f ? distance / _length : 0.0f; }

    float _radius = 0.5f;
    /// Scales the radius along the helix, but does not count toward its length.
    Engine::Curve _radiusCurve = Engine::Curve::Constant(1.0f);
    float _startPointAngle = 0.0f;
    /// The rise of one full turn.
    float _verticalStep = 0.0f;
    /// A negative count runs the other way round, and downward.
    float _turnCount = 0.0f;
    RotationDirection _direction = RotationDirection::Clockwise;

    float _length = 0.0f;
};

} // namespace LevelElements
