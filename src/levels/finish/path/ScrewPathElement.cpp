/*
 * Computes points on a helix from a fraction of its turns, and turns distances into that fraction
 * by dividing by the length that Rebuild stores.
 */
#include "levels/finish/path/ScrewPathElement.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace LevelElements {

namespace {

constexpr float FullTurn = 360.0f;
/// The part of the helix over which its direction is measured.
constexpr float DIRECTION_STEP = 0.05f;

} // namespace

void ScrewPathElement::Describe(Fields& fields) {
    fields("radius", _radius)("radiusCurve", _radiusCurve)("startPointAngle", _startPointAngle);
    fields("verticalStep", _verticalStep)("turnCount", _turnCount)("direction", _direction);
}

Vector3 ScrewPathElement::GetPointAtNormalizedDistance(float value) const {
    // With 4 turns, a value of 0.25 is one full turn: 360 degrees past the start angle and one
    // vertical step up.
    const float turns = _turnCount * value;
    const float angle = (_startPointAngle + turns * FullTurn) * static_cast<float>(_direction) * Math::Deg2Rad;
    const float radius = _radius * _radiusCurve.Evaluate(value);
    return Host().TransformPoint({std::cos(angle) * radius, turns * _verticalStep, std::sin(angle) * radius});
}

Vector3 ScrewPathElement::GetPointAtDistance(float distance) const {
    return GetPointAtNormalizedDistance(Normalize(distance));
}

Vector3 ScrewPathElement::GetDirectionAtDistance(float distance) const {
    const float value = Normalize(distance);
    // At the very end the direction is taken from 0.95 to 1, which keeps both points on the helix.
    const float from = Math::Approximately(value, 1.0f) ? value - DIRECTION_STEP : value;
    return (GetPointAtNormalizedDistance(from + DIRECTION_STEP) - GetPointAtNormalizedDistance(from)).Normalized();
}

void ScrewPathElement::Rebuild() {
    // One turn unrolls into the hypotenuse over circumference and rise: 2 flat turns of radius 1
    // are about 12.57 long.
    _length = std::abs(_turnCount) * std::hypot(_verticalStep, 2.0f * Math::Pi * _radius);
}

} // namespace LevelElements
