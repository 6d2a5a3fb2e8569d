/*
 * Builds one round of turning for an obstacle: a pause, then a relative turn by the set angle and,
 * for the Interval type, a second pause and the same turn backwards. Both turns share one duration
 * and one ease.
 */
#include "levels/obstacles/ObstacleRotationController.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace LevelElements {

void ObstacleRotationController::Describe(Fields& fields) {
    AnimationControllerBase::Describe(fields);
    fields("shouldUseCustomEase", _shouldUseCustomEase)("animationCurve", _animationCurve)("ease", _ease);
    fields("rotationAngle", _rotationAngle)("rotationDuration", _rotationDuration)("rotationType", _rotationType);
    fields("startPointDelay", _startPointDelay)("endPointDelay", _endPointDelay);
}

void ObstacleRotationController::BuildRound(Sequence round, GameObject& target) const {
    round.AppendInterval(_startPointDelay).Append(Turn(target, _rotationAngle));
    // With an angle of 90, Interval turns by 90 and then by -90, while a round of the other types,
    // None included, is the single turn by 90.
    if (_rotationType == RotationType::Interval) {
        round.AppendInterval(_endPointDelay).Append(Turn(target, -_rotationAngle));
    }
}

Tween ObstacleRotationController::Turn(GameObject& target, float degrees) const {
    const Tween turn = Tweens::RotateBy(target, Vector3::Forward * degrees, _rotationDuration);
    return _shouldUseCustomEase ? turn.SetEase(_animationCurve) : turn.SetEase(_ease);
}

} // namespace LevelElements
