/*
 * While enabled, listens to a collision handler and turns the player's snake entering or leaving
 * into OnEnter or OnExit with the configured camera index. It switches no camera itself; that is
 * left to the listeners.
 */
#include "snake/triggers/SwitchCameraTrigger.h"

#include "engine/assets/Fields.h"
#include "framework/helpers/CollisionHandler.h"
#include "snake/player/SnakePlayer.h"

namespace Snake {

using namespace Engine;

void SwitchCameraTrigger::Describe(Fields& fields) {
    fields("collisionHandler", _collisionHandler)("layerMask", _layerMask);
    fields("onEnterCameraIndex", _onEnterCameraIndex)("onExitCameraIndex", _onExitCameraIndex);
}

void SwitchCameraTrigger::OnEnable() {
    _collisionHandler->OnEnterTrigger.Add(this,
                                          [this](Collider& other) { Report(other, OnEnter, _onEnterCameraIndex); });
    _collisionHandler->OnExitTrigger.Add(this, [this](Collider& other) { Report(other, OnExit, _onExitCameraIndex); });
}

void SwitchCameraTrigger::OnDisable() {
    // Removal goes by the same owner that OnEnable registered, so repeated enabling does not pile
    // up handlers.
    _collisionHandler->OnEnterTrigger.Remove(this);
    _collisionHandler->OnExitTrigger.Remove(this);
}

void SwitchCameraTrigger::Report(const Collider& other, const Event<int>& event, int cameraIndex) const {
    // Both tests must pass, so another object on the right layer raises nothing.
    if (_layerMask.Contains(other.Host().Layer()) && other.Host().GetComponent<SnakePlayer>()) {
        event.Raise(cameraIndex);
    }
}

} // namespace Snake
