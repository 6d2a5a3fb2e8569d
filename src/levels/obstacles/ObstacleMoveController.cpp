/*
 * Builds one round trip of a sliding obstacle as a tween sequence: wait, move to the second point,
 * wait, move back. OnLoaded rejects settings too short to index, so BuildRound and Move index them
 * without checks.
 */
#include "levels/obstacles/ObstacleMoveController.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace LevelElements {

void ObstacleMoveController::Describe(Fields& fields) {
    AnimationControllerBase::Describe(fields);
    fields("pointsToMove", _pointsToMove)("moveDuration", _moveDuration);
    fields("shouldUseCustomEase", _shouldUseCustomEase)("customEases", _customEases)("eases", _eases);
    fields("shouldUseDifferentEasesForTween", _shouldUseDifferentEasesForTween);
    fields("startDelay", _startDelay)("endDelay", _endDelay);
}

void ObstacleMoveController::OnLoaded() {
    const std::size_t easeCount = _shouldUseCustomEase ? _customEases.size() : _eases.size();
    // Differing eases need two entries, one for each leg, while a shared ease needs just entry 0.
    // Extra points or eases pass and go unused.
    if (_pointsToMove.size() < 2 || easeCount < (_shouldUseDifferentEasesForTween ? 2u : 1u)) {
        throw std::invalid_argument("a sliding obstacle needs two points, and an ease for each way that differs");
    }
}

void ObstacleMoveController::BuildRound(Sequence round, GameObject& target) const {
    target.SetLocalPosition(_pointsToMove[0]);
    round.AppendInterval(_startDelay).Append(Move(target, 0)).AppendInterval(_endDelay).Append(Move(target, 1));
}

Tween ObstacleMoveController::Move(GameObject& target, std::size_t leg) const {
    // Leg 0 heads for point 1, and leg 1 for point 0.
    const Tween move = Tweens::LocalMove(target, _pointsToMove[1 - leg], _moveDuration);
    const std::size_t ease = _shouldUseDifferentEasesForTween ? leg : 0;
    return _shouldUseCustomEase ? move.SetEase(_customEases[ease]) : move.SetEase(_eases[ease]);
}

} // namespace LevelElements
