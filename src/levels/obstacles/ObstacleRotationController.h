#pragma once

#include "levels/obstacles/AnimationControllerBase.h"

namespace LevelElements {

/// `Interval` swings back after each turn; the others keep going the same way.
enum class RotationType { None, Always, Interval };

/// Turns its target about the target's own z axis.
class ObstacleRotationController final : public AnimationControllerBase {
public:
    void Describe(Engine::Fields& fields) override;

    float RotationAngle() const { return _rotationAngle; }

private:
    void BuildRound(Engine::Sequence round, Engine::GameObject& target) const override;
    Engine::Tween Turn(Engine::GameObject& target, float degrees) const;

    bool _shouldUseCustomEase = false;
    Engine::Curve _animationCurve;
    Engine::Ease _ease = Engine::Ease::Linear;
    float _rotationAngle = 0.0f;
    float _rotationDuration = 0.0f;
    RotationType _rotationType = RotationType::None;
    float _startPointDelay = 0.0f;
    float _endPointDelay = 0.0f;
};

} // namespace LevelElements
