/*
 * Swaps which of the level's cameras is active. OnCreate picks the starting one; from then on a
 * key press found in Update, or a trigger entered or left, calls SwitchCamera with an index, which
 * sets the blend time, swaps the active objects and reports the change.
 */
#include "framework/dev/CreativeCameraTools.h"

#include "engine/assets/Fields.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "framework/startup/GameSceneReferences.h"
#include "snake/triggers/SwitchCameraTrigger.h"

namespace Infrastructure {

using namespace Engine;

void CreativeCameraTools::VirtualCameraSettings::Describe(Fields& fields) {
    fields("index", Index)("camera", Camera)("blendDuration", BlendDuration)("triggerKey", TriggerKey);
}

void CreativeCameraTools::Describe(Fields& fields) {
    fields("isEnabled", _isEnabled)("startCameraIndex", _startCameraIndex);
    fields("camerasSettings", _camerasSettings)("cameraTriggers", _cameraTriggers);
}

void CreativeCameraTools::OnCreate() {
    // Leaves before touching the cameras, so a tool that is not enabled does not alter the level's
    // own setup.
    if (!_isEnabled) {
        Destroy(*this);
        Log::Warning("Creative camera tools has been destroyed. Enable component or remove it.");
        return;
    }
    for (const VirtualCameraSettings& settings : _camerasSettings) {
        // If no entry has the start index, the listed cameras are all off and _currentCamera stays
        // empty, which SwitchCamera allows for.
        settings.Camera->Host().SetActive(settings.Index == _startCameraIndex);
        if (settings.Index == _startCameraIndex) {
            _currentCamera = settings.Camera;
        }
    }
    _currentCameraIndex = _startCameraIndex;
}

void CreativeCameraTools::OnEnable() {
    for (const Ref<Snake::SwitchCameraTrigger>& trigger : _cameraTriggers) {
        trigger->OnEnter.Add(this, &CreativeCameraTools::SwitchCamera);
        trigger->OnExit.Add(this, &CreativeCameraTools::SwitchCamera);
    }
}

void CreativeCameraTools::OnDisable() {
    for (const Ref<Snake::SwitchCameraTrigger>& trigger : _cameraTriggers) {
        trigger->OnEnter.Remove(this);
        trigger->OnExit.Remove(this);
    }
}

void CreativeCameraTools::Update() {
    for (const VirtualCameraSettings& settings : _camerasSettings) {
        if (Input::WentDown(settings.TriggerKey)) {
            SwitchCamera(settings.Index);
        }
    }
}

void CreativeCameraTools::SwitchCamera(int index) {
    if (index == _currentCameraIndex) {
        return;
    }
    const auto settings = std::ranges::find(_camerasSettings, index, &VirtualCameraSettings::Index);
    // Fails before anything is changed, so the current camera stays on.
    if (settings == _camerasSettings.end()) {
        throw std::out_of_range(fmt::format("There is no creative camera of index {}", index));
    }
    GameSceneReferences::CameraBrain().SetDefaultBlendTime(settings->BlendDuration);
    // The new camera goes on before the old one goes off, so there is no moment with neither. Two
    // indexes must not share a camera, or it would end up switched off.
    settings->Camera->Host().SetActive(true);
    if (_currentCamera) {
        _currentCamera->Host().SetActive(false);
    }
    _currentCamera = settings->Camera;
    _currentCameraIndex = index;
    OnCameraChanged.Raise(*_currentCamera);
}

} // namespace Infrastructure
