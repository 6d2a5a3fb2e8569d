#pragma once

#include "engine/core/Layers.h"
#include "engine/scene/Component.h"

namespace Engine {
class Collider;
}

namespace Infrastructure {
class CollisionHandler;
}

namespace Snake {

/// A volume that asks for one camera when the player's snake enters it and for another when it leaves.
class SwitchCameraTrigger final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Both with the index of a camera.
    Engine::Event<int> OnEnter;
    Engine::Event<int> OnExit;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Report(const Engine::Collider& other, const Engine::Event<int>& event, int cameraIndex) const;

    Engine::Ref<Infrastructure::CollisionHandler> _collisionHandler;
    int _onEnterCameraIndex = 0;
    int _onExitCameraIndex = 0;
    Engine::LayerMask _layerMask;
};

} // namespace Snake
