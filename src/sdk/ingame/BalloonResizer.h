#pragma once

#include "engine/scene/Component.h"

namespace Device {
class InGameAdTexture;
}

namespace Infrastructure {

/// Inflates the balloon's body when a narrow ad plays on it.
class BalloonResizer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Enable();
    void Disable();

private:
    void OnLoaded() override;

    void OnPlayStarted_Handler();

    Engine::Ref<Engine::GameObject> _targetObject;
    Engine::Ref<Device::InGameAdTexture> _animatedTexture;
    Engine::Vector3 _initTextureScale;
    Engine::Vector3 _initTargetObjectScale;
};

} // namespace Infrastructure
