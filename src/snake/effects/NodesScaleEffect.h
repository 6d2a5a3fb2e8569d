#pragma once

#include "snake/effects/INodesScaleEffect.h"

namespace Snake {

/// The clock and the window of a bulge that moves at a constant speed.
class TravellingScaleEffect : public INodesScaleEffect {
public:
    bool IsComplete() const override { return _isComplete; }
    float MaxPosition() const override { return _maxPosition; }
    float Speed() const override { return _speed; }
    float Position() const override { return _position; }
    float MinPosition() const override { return _minPosition; }
    void UpdateTime(float timeStep) override { _workTime += _isActive ? timeStep : 0.0f; }
    void SetActive(bool isActive) override { _isActive = isActive; }

protected:
    /// The head model covers this much of the body, which therefore never bulges.
    static constexpr float HeadRegion = 0.01f;

    TravellingScaleEffect(float speed, float startPosition) : _speed(speed), _startPosition(startPosition) {}

    /// Brings the three positions up to date, the outer two `reach` from the centre.
    void PlaceWindow(float reach);

    float _speed;
    float _startPosition;
    float _position = 0.0f;
    float _minPosition = 0.0f;
    float _maxPosition = 0.0f;
    bool _isComplete = false;

private:
    float _workTime = 0.0f;
    bool _isActive = true;
};

/// A pointed bulge from the head to the tail: a swallowed morsel.
class NodesScaleEffect : public TravellingScaleEffect {
public:
    NodesScaleEffect(float speed, float maxScale, float effectDistance);

    float GetEffectScale(float relativelyPosition) override;

protected:
    enum class Toward { Tail, Head };

    NodesScaleEffect(float speed, float maxScale, float effectDistance, Toward toward);

private:
    float _maxScale;
    float _effectDistance;
    Toward _toward;
};

/// The same from the tail to the head: a projectile on its way out.
class ReversedNodeScaleEffect final : public NodesScaleEffect {
public:
    ReversedNodeScaleEffect(float speed, float maxScale, float effectDistance)
        : NodesScaleEffect(speed, maxScale, effectDistance, Toward::Head) {}
};

/// A long, flat-topped bulge: a swallowed snake.
class SwallowScaleEffect final : public TravellingScaleEffect {
public:
    static constexpr float SCALE_SMOOTH_PERCENT = 0.07f;

    /// `snakeLength` is the swallowed snake's, as a share of the eater's.
    SwallowScaleEffect(float speed, float scale, float snakeLength);

    float GetEffectScale(float relativelyPosition) override;
    bool Equals(const INodesScaleEffect& other) const override;

private:
    float _scale;
    float _effectLength;
};

} // namespace Snake
