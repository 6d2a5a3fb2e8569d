/*
 * Starts a group of animation controllers, either in OnStart or at the first contact with the
 * player's snake once the game has started. Two flags gate the contact path: one is set by the
 * game service's start event, the other by StartAnimations. Subscriptions are made in OnEnable and
 * taken back in OnDisable.
 */
#include "levels/obstacles/ObstaclesController.h"

#include "engine/assets/Fields.h"
#include "framework/gameplay/GameService.h"
#include "framework/helpers/CollisionHandler.h"
#include "framework/hub/ServicesHubBase.h"
#include "levels/obstacles/AnimationControllerBase.h"
#include "snake/player/SnakePlayer.h"

using namespace Engine;

namespace LevelElements {

void ObstaclesController::Describe(Fields& fields) {
    fields("collisionHandler", _collisionHandler)("animationControllers", _animationControllers);
    fields("shouldEnableOnTrigger", _shouldEnableOnTrigger);
}

void ObstaclesController::OnEnable() {
    Infrastructure::Resolve<Infrastructure::GameService>().OnGameStarted.Add(this, [this] { _isGameStarted = true; });
    if (_collisionHandler) {
        _collisionHandler->OnEnterTrigger.Add(this, &ObstaclesController::OnContact_Handler);
        // The snake may already stand in the trigger when the run begins.
        _collisionHandler->OnStayTrigger.Add(this, &ObstaclesController::OnContact_Handler);
    }
}

void ObstaclesController::OnStart() {
    if (!_shouldEnableOnTrigger) {
        StartAnimations();
    }
}

void ObstaclesController::OnDisable() {
    Infrastructure::Resolve<Infrastructure::GameService>().OnGameStarted.Remove(this);
    if (_collisionHandler) {
        _collisionHandler->OnEnterTrigger.Remove(this);
        _collisionHandler->OnStayTrigger.Remove(this);
    }
}

void ObstaclesController::OnContact_Handler(Collider& other) {
    // Stay events may repeat while the snake remains inside, so the second flag lets just the
    // first one through. Colliders whose object has no SnakePlayer are ignored.
    if (_isGameStarted && !_isAlreadyEnabled && other.Host().GetComponent<Snake::SnakePlayer>()) {
        StartAnimations();
    }
}

void ObstaclesController::StartAnimations() {
    // Set on the OnStart path too, so that a later contact does not start the animations again.
    _isAlreadyEnabled = true;
    for (const Ref<AnimationControllerBase>& controller : _animationControllers) {
        controller->StartAnimation();
    }
}

} // namespace LevelElements
