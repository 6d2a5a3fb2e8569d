/*
 * Sways a body sideways with a sine over z, damped along its length by a curve.
 */
#include "snake/effects/WigglingPositionEffect.h"

namespace Snake {

using namespace Engine;

WigglingPositionEffect::WigglingPositionEffect(float frequency, float amplitude, Curve dampingCurve)
    : _dampingCurve(std::move(dampingCurve)), _frequency(frequency), _amplitude(amplitude) {}

Vector3 WigglingPositionEffect::GetNodePosition(float relativePosition, Vector3 nodePosition, float positionZ,
                                                float previousPositionZ) const {
    // When z has changed by less than EPSILON the node is returned unshifted, so the sway needs
    // forward or backward motion.
    if (_isActive && std::abs(previousPositionZ - positionZ) >= EPSILON) {
        nodePosition.x += _dampingCurve.Evaluate(relativePosition) * std::sin(_frequency * positionZ) * _amplitude;
    }
    return nodePosition;
}

} // namespace Snake
