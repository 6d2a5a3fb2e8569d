/*
 * Copies the main camera's forward direction to its host every frame, if there is a camera.
 */
#include "snake/level/AlwaysLookAtCamera.h"

#include "engine/camera/Camera.h"

namespace Snake {

void AlwaysLookAtCamera::Update() {
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        Host().SetForward(camera->Host().Forward());
    }
}

} // namespace Snake
