/*
 * Works out how much a node swells as a bulge passes it. UpdateTime only advances the clock;
 * GetEffectScale places the window from it and also marks the bulge complete, so one that is never
 * sampled never ends.
 */
#include "snake/effects/NodesScaleEffect.h"

#include "engine/math/Math.h"

namespace Snake {

using namespace Engine;

void TravellingScaleEffect::PlaceWindow(float reach) {
    _position = _startPosition + _speed * _workTime;
    _minPosition = _position - reach;
    _maxPosition = _position + reach;
}

NodesScaleEffect::NodesScaleEffect(float speed, float maxScale, float effectDistance)
    : NodesScaleEffect(speed, maxScale, effectDistance, Toward::Tail) {}

// With a distance of 0.2 the centre starts at -0.1 going to the tail, or at 1.1 with negative
// speed going to the head, so the bulge enters from outside the body.
NodesScaleEffect::NodesScaleEffect(float speed, float maxScale, float effectDistance, Toward toward)
    : TravellingScaleEffect(toward == Toward::Tail ? speed : -speed,
                            toward == Toward::Tail ? -effectDistance * 0.5f : 1.0f + effectDistance * 0.5f),
      _maxScale(maxScale), _effectDistance(effectDistance), _toward(toward) {}

float NodesScaleEffect::GetEffectScale(float relativelyPosition) {
    if (relativelyPosition < HeadRegion || _isComplete) {
        return 1.0f;
    }
    const float reach = _effectDistance * 0.5f;
    PlaceWindow(reach);
    if (_toward == Toward::Tail ? _position >= 1.0f : _position <= 0.0f) {
        _position = Math::Clamp01(_position);
        _isComplete = true;
    }
    if (reach <= 0.0f || relativelyPosition < _minPosition || relativelyPosition > _maxPosition) {
        return 1.0f;
    }
    // Falls off linearly from the centre: with a maximum of 0.5 and a reach of 0.1, a node 0.05
    // away gets 0.5 * 0.5 + 1 = 1.25.
    return _maxScale * (1.0f - std::abs(relativelyPosition - _position) / reach) + 1.0f;
}

SwallowScaleEffect::SwallowScaleEffect(float speed, float scale, float snakeLength)
    : TravellingScaleEffect(speed, -snakeLength * 0.5f * (1.0f + SCALE_SMOOTH_PERCENT)), _scale(scale),
      _effectLength(snakeLength * 0.5f) {}

float SwallowScaleEffect::GetEffectScale(float relativelyPosition) {
    PlaceWindow(_effectLength);
    if (_position > 1.0f + _effectLength * (1.0f + SCALE_SMOOTH_PERCENT)) {
        _isComplete = true;
    }
    if (relativelyPosition < HeadRegion) {
        return 1.0f;
    }
    // Distance beyond the flat top: at 0.035, half of the 0.07 ramp, half of `_scale` is added.
    const float pastPlateau = std::abs(relativelyPosition - _position) - _effectLength;
    return _scale * Math::InverseLerp(SCALE_SMOOTH_PERCENT, 0.0f, pastPlateau) + 1.0f;
}

// Progress is ignored, so swallows built from the same values are equal wherever they are.
bool SwallowScaleEffect::Equals(const INodesScaleEffect& other) const {
    const auto* swallow = dynamic_cast<const SwallowScaleEffect*>(&other);
    return swallow && swallow->_speed == _speed && swallow->_scale == _scale && swallow->_effectLength == _effectLength;
}

} // namespace Snake
