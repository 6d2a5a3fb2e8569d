/*
 * Makes a satellite follow its place in the formation behind the player. In each Update the place
 * is shifted by a wobble, turned with the player's head and moved to the nearest valid ground, and
 * the snake turns and steps towards it. InitStartMove gives each satellite its own rhythm and has
 * to run before the first Update for the wobble to take effect.
 */
#include "crusher/snake/CrusherSnakeSatelliteController.h"

#include "crusher/configs/CrusherMovementConfig.h"
#include "crusher/snake/CrusherSnakePlayer.h"
#include "crusher/snake/CrusherSnakeView.h"
#include "crusher/snake/CrusherSteering.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/Navigation.h"

using namespace Engine;

namespace Snake {

namespace {

constexpr float GroundSearchDistance = 1.0f;
constexpr NavAreaMask SnakeAreas = NavAreaMask::Of(NavArea::Walkable) | NavAreaMask::Of(NavArea::BaseZone);

} // namespace

// Empty when no ground of the allowed areas lies within the search distance; the satellite then
// stays where it is for that frame.
std::optional<Vector3> CrusherSnakeSatelliteController::GetClosestValidPoint(Vector3 targetPosition) {
    return Navigation::SamplePosition(targetPosition, GroundSearchDistance, SnakeAreas);
}

CrusherSnakeSatelliteController::CrusherSnakeSatelliteController(
    CrusherSnakePlayer& player, Vector3 offset, const Configs::SnakeConfig& snakeConfig,
    const Configs::MovementConfig& movementConfig, const Configs::CrusherMovementConfig& crusherMovementConfig,
    GameObject& snake)
    : CrusherSnakeControllerBase(movementConfig, snakeConfig, snake), _player(player),
      _crusherMovementConfig(crusherMovementConfig), _offset(offset) {
    // Its target is already on the ground, so its steps need no check.
    _movementApplier = std::make_unique<ForwardMovementApplier>(snake, *_model);
}

void CrusherSnakeSatelliteController::InitStartMove(float& deltaStartTime) {
    const Configs::CrusherMovementConfig& config = _crusherMovementConfig;
    _isRound = config.MoveRound;
    _period = Random().Range(config.MinMovePeriod, config.MaxMovePeriod);
    _amplitude = Random().Range(config.MinMoveDistance, config.MaxMoveDistance);
    // Adds to the caller's sum, so that satellites set up one after another are spread out in
    // phase. With both limits at 0.2, the first three start at 0.2, 0.4 and 0.6.
    deltaStartTime += Random().Range(config.MinDeltaStartTime, config.MaxDeltaStartTime);
    _startTime = deltaStartTime;
}

Vector3 CrusherSnakeSatelliteController::MovedPoint() {
    // The clock stands while the joystick is released, so the formation comes to rest together
    // with the player.
    if (_player->SnakeController().isMoving()) {
        _time += Time::DeltaTime();
    }
    // One full swing takes _period. With a period of 2 and a time of 0.5 the angle is a quarter
    // turn, so the sine is 1 and the sideways shift is the whole amplitude. A period of zero gives
    // a fixed angle and avoids the division.
    const float angle = _period > 0.0f ? (_time + _startTime) * 2.0f * Math::Pi / _period : 0.0f;
    const Vector3 wobble{std::sin(angle), 0.0f, _isRound ? std::cos(angle) : 0.0f};
    return wobble * _amplitude + _offset * _followDistanceMultiplier;
}

void CrusherSnakeSatelliteController::HandleInput(Vector3 direction, Vector3& movement) {
    movement = Vector3::Zero;
    // Has to precede MovedPoint, which uses the player without a check. Once the player is gone,
    // the movement stays zero.
    if (!_player.IsAlive()) {
        return;
    }
    // The head's rotation turns the formation, so the places swing round behind the head as it
    // turns.
    const Quaternion facing = _player->SnakeController().View().Head().Host().Rotation();
    const std::optional<Vector3> target = GetClosestValidPoint(_player->Host().Position() + facing * MovedPoint());
    if (!target) {
        return;
    }
    const Configs::CrusherMovementConfig& config = _crusherMovementConfig;
    // It moves only along the ground, so a difference in height is not a way to go.
    const Vector3 toTarget = (*target - Snake().Position()).WithY(0.0f);
    const float distance = toTarget.Magnitude();
    const float fullSpeed = CrusherSpeed(config) * config.SatelliteSpeedMultiplier;
    const bool isClose = distance < config.DistanceForMaxSpeedForSatellite;
    // Slows down in proportion to the distance left. With a full speed of 8 and a slowing distance
    // of 2, a satellite 0.5 away goes at 2. A slowing distance of zero never counts as close, so
    // nothing is divided by it.
    const float speed = isClose ? fullSpeed * distance / config.DistanceForMaxSpeedForSatellite : fullSpeed;
    const Vector3 heading = TurnTowards(direction, toTarget, config.SatelliteRotateSpeed * Time::DeltaTime());
    // Goes along the limited turn and not straight at the target, so the path is a curve. The
    // smaller value keeps a long frame from asking for a step longer than the distance left.
    movement = heading * std::min(speed * Time::DeltaTime(), distance);
}

void CrusherSnakeSatelliteController::Update() {
    Vector3 movement;
    HandleInput(LastDirection(), movement);
    // A step at or below the threshold is not applied, yet Face still takes its direction, so a
    // satellite near its place can go on turning.
    if (movement.Magnitude() > _crusherMovementConfig.MinMovementDistanceForSatellite) {
        _movementApplier->ApplyMovement(movement);
    }
    Face(movement);
    StepBody();
}

} // namespace Snake
