/*
 * Keeps one stage's camera object on at a time, with _currentIndex choosing both the climb camera
 * and its matching end camera.
 */
#include "levels/finish/FinishCamerasController.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace LevelElements {

void FinishCamerasController::Describe(Fields& fields) {
    fields("cameras", _cameras)("endCameras", _endCameras);
}

void FinishCamerasController::Initialize() {
    _currentIndex = 0;
    SetCurrentActive(true);
}

void FinishCamerasController::SetNext() {
    SetCurrentActive(false);
    // With three cameras the index stops at 2, so EnableEndCamera still finds the last stage
    // afterwards.
    if (_currentIndex + 1 < _cameras.size()) {
        ++_currentIndex;
        SetCurrentActive(true);
    }
}

void FinishCamerasController::EnableEndCamera() {
    SetCurrentActive(false);
    // at() throws if no end camera was listed for this stage.
    _endCameras.at(_currentIndex)->SetActive(true);
}

void FinishCamerasController::AddEndCamera(GameObject& newCamera) {
    if (std::find(_endCameras.begin(), _endCameras.end(), &newCamera) == _endCameras.end()) {
        _endCameras.emplace_back(newCamera);
    }
}

void FinishCamerasController::SetCurrentActive(bool isActive) {
    if (!_cameras.empty()) {
        _cameras[_currentIndex]->SetActive(isActive);
    }
}

} // namespace LevelElements
