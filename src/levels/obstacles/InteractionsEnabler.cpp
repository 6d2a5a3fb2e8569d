/*
 * Keeps a collider enabled while its object's position is on screen, checking again at each camera
 * update.
 */
#include "levels/obstacles/InteractionsEnabler.h"

#include "engine/assets/Fields.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/physics/Collider.h"

using namespace Engine;

namespace LevelElements {

namespace {

bool IsOnScreen(Vector3 point) {
    // Without a main camera everything counts as off screen.
    const Camera* camera = Camera::Main();
    if (!camera) {
        return false;
    }
    const Vector3 view = camera->WorldToViewportPoint(point);
    // The z test rules out points behind the camera, whose x and y can still fall between 0 and 1.
    return view.x > 0.0f && view.x < 1.0f && view.y > 0.0f && view.y < 1.0f && view.z > 0.0f;
}

} // namespace

void InteractionsEnabler::Describe(Fields& fields) {
    fields("collider", _collider);
}

void InteractionsEnabler::OnCreate() {
    _collider->SetEnabled(true);
    RefreshCollider();
}

void InteractionsEnabler::OnEnable() {
    CameraBrain::OnCameraUpdated.Add(this, &InteractionsEnabler::RefreshCollider);
}

void InteractionsEnabler::OnDisable() {
    CameraBrain::OnCameraUpdated.Remove(this);
}

void InteractionsEnabler::RefreshCollider() {
    const bool isVisible = IsOnScreen(_collider->Host().Position());
    // The collider is switched only when visibility changes, not at each update.
    if (isVisible != _isActive) {
        _isActive = isVisible;
        _collider->SetEnabled(isVisible);
    }
}

} // namespace LevelElements
