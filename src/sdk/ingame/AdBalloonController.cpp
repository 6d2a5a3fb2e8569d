/*
 * Moves an advertising balloon through a run. Prepare hands over the level's finish controller,
 * Enable subscribes to it, follows the camera and drops the balloon into view, and crossing the
 * finish line stops the following and may park the balloon at a waypoint. Disable ends the
 * subscription, the following and the tweens, while Reset undoes the parenting, rotation and scale
 * left by parking.
 */
#include "sdk/ingame/AdBalloonController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/camera/TargetFollower.h"
#include "levels/finish/columns/LevelFinishController.h"
#include "sdk/ingame/AdBalloonWaypoint.h"
#include "sdk/ingame/BalloonResizer.h"

namespace Infrastructure {

using namespace Engine;

namespace {
constexpr float MoveSeconds = 1.0f;
constexpr float ScaleSeconds = 0.5f;
} // namespace

void AdBalloonController::Describe(Fields& fields) {
    fields("maxHeight", _maxHeight)("offset", _offset)("spawnPointOffset", _spawnPointOffset)("rotation", _rotation);
    fields("targetFollower", _targetFollower)("animator", _animator)("balloonResizer", _balloonResizer);
}

// Must run before Enable, which uses the finish controller without checking it.
void AdBalloonController::Prepare(LevelElements::LevelFinishControllerBase& finishController) {
    Host().SetEulerAngles(_rotation);
    _levelFinishController = finishController;
}

void AdBalloonController::Enable() {
    _animator->SetSpeed(1.0f);
    _levelFinishController->OnFinishLineEnter.Add(this, &AdBalloonController::OnFinishLineEnter_Handler);
    GameObject& camera = Ref(Camera::Main())->Host();
    _targetFollower->Init(camera, _offset);
    _targetFollower->EnableFollow(true);
    _balloonResizer->Enable();
    Appear(camera.Position());
}

void AdBalloonController::Disable() {
    // Disable may be called without an earlier Prepare, when there is nothing to unsubscribe from.
    if (_levelFinishController) {
        _levelFinishController->OnFinishLineEnter.Remove(this);
    }
    _targetFollower->EnableFollow(false);
    Tweens::Kill(&Host());
    _balloonResizer->Disable();
}

void AdBalloonController::Reset() {
    // Detached first, because the scale set below is relative to the parent.
    Host().SetParent(nullptr);
    Host().SetEulerAngles(_rotation);
    Host().SetLocalScale(_initScale);
}

void AdBalloonController::Appear(Vector3 cameraPosition) {
    Vector3 position = cameraPosition + _offset;
    // With the default limit of 6, a camera at height 5 and an offset of 3 give 8, which is cut to
    // 6.
    position.y = std::clamp(position.y, 0.0f, _maxHeight);
    Host().SetPosition(position + _spawnPointOffset);
    Tweens::LocalMoveY(Host(), position.y, MoveSeconds).SetEase(Ease::InSine);
}

void AdBalloonController::OnFinishLineEnter_Handler() {
    _targetFollower->EnableFollow(false);
    const auto* columns = dynamic_cast<LevelElements::LevelFinishController*>(_levelFinishController.Get());
    // At other kinds of finish the balloon just stops following and stays where it is.
    if (!columns) {
        return;
    }
    const AdBalloonWaypoint& waypoint = columns->GetFinishPathElement();
    _animator->SetSpeed(0.0f);
    Vector3 direction = (waypoint.Host().Position() - waypoint.DirectionRoot->Position()).Normalized();
    // Flattened so that Height alone sets the vertical place. With the root at z 4 and the
    // waypoint at z 10 the direction is (0, 0, 1), so a distance of 5 and a height of 2 park it at
    // (0, 2, 5).
    direction.y = 0.0f;
    const Vector3 parked = direction * waypoint.DistanceFromCamera + Vector3::Up * waypoint.Height;

    // Parented before the tween starts, since the parked position is local to the waypoint.
    Host().SetParent(&waypoint.Host());
    Tweens::LocalMove(Host(), parked, MoveSeconds)
        .From(parked + Vector3::Up * waypoint.InitHeightOffset)
        .SetEase(Ease::InSine);
    Tweens::Scale(Host(), waypoint.BalloonScale, ScaleSeconds).SetEase(Ease::InSine);
    Host().SetForward(direction);
    // From here BalloonScale alone sets the size, and a narrow ad that starts later no longer
    // inflates the body.
    _balloonResizer->Disable();
}

} // namespace Infrastructure
