/*
 * Holds a list of cameras and triggers filled in through Describe, and remembers which camera is
 * current so that a repeated request for it is ignored.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class VirtualCamera;
}

namespace Snake {
class SwitchCameraTrigger;
}

namespace Infrastructure {

/// Switches between a level's virtual cameras, by key or by trigger, for recording videos.
class CreativeCameraTools final : public Engine::Component {
public:
    Engine::Event<Engine::VirtualCamera&> OnCameraChanged;

    void Describe(Engine::Fields& fields) override;

private:
    struct VirtualCameraSettings {
        // The number that keys and triggers ask for, matched by value and not by position in the
        // list; keep it unique.
        int Index = 0;
        Engine::Ref<Engine::VirtualCamera> Camera;
        float BlendDuration = 0.0f;
        Engine::Key TriggerKey = Engine::Key::None;

        void Describe(Engine::Fields& fields);
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SwitchCamera(int index);

    bool _isEnabled = false;
    int _startCameraIndex = 0;
    std::vector<VirtualCameraSettings> _camerasSettings;
    std::vector<Engine::Ref<Snake::SwitchCameraTrigger>> _cameraTriggers;
    // Empty until an entry with the requested index is found; changes together with
    // _currentCameraIndex after that.
    Engine::Ref<Engine::VirtualCamera> _currentCamera;
    int _currentCameraIndex = 0;
};

} // namespace Infrastructure
