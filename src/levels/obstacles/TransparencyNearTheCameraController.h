#pragma once

#include "engine/scene/Component.h"

namespace Configs {
struct CamerasConfig;
}

namespace Engine {
class MeshRenderer;
}

namespace LevelElements {

/// Fades a tall obstacle as the camera comes up to it, so that it does not hide the snake.
class TransparencyNearTheCameraController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;
    void ApplyOpacity();

    std::vector<Engine::Ref<Engine::MeshRenderer>> _rendererToTransparent;

    std::shared_ptr<Configs::CamerasConfig> _camerasConfig;
    float _currentAlpha = 1.0f;
};

} // namespace LevelElements
