/*
 * Moves a marker through a chain of tweens in which the end of one starts the next: it rises, then
 * bobs without end. A move to another place sinks it first and then enters the same chain.
 * `_startAnimation` holds the latest tween, so that a move can stop whichever is running.
 */
#include "levels/finish/pillars/HighScoreMarkController.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace LevelElements {

void HighScoreMarkController::Describe(Fields& fields) {
    fields("rootToAnimate", _rootToAnimate);
    fields("idleDuration", _idleDuration)("idleOffsetY", _idleOffsetY)("idleEase", _idleEase);
    fields("showOffset", _showOffset)("showDuration", _showDuration)("showEase", _showEase);
}

void HighScoreMarkController::MoveToAnotherSegment(Vector3 position) {
    _startAnimation.Kill();
    _startAnimation = Slide(Host().Position().y, _spawnPosition.y - _showOffset).OnComplete([this, position] {
        // The shift waits until the mark has sunk, and changes z alone.
        Host().SetPosition(Host().Position().WithZ(position.z));
        Show();
    });
}

Tween HighScoreMarkController::Slide(float fromY, float toY) const {
    return Tweens::LocalMoveY(*_rootToAnimate, toY, _showDuration).From(fromY).SetEase(_showEase).SetLink(Host());
}

void HighScoreMarkController::Show() {
    _startAnimation = Slide(_spawnPosition.y - _showOffset, _spawnPosition.y).OnComplete([this] { Idle(); });
}

void HighScoreMarkController::Idle() {
    _startAnimation = Tweens::LocalMoveY(*_rootToAnimate, _idleOffsetY, _idleDuration)
                          .SetEase(_idleEase)
                          .SetLoops(Tween::Forever, LoopType::Yoyo)
                          .SetLink(Host());
}

} // namespace LevelElements
