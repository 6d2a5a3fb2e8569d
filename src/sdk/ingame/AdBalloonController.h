#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace LevelElements {
class LevelFinishControllerBase;
}

namespace Infrastructure {

class BalloonResizer;
class TargetFollower;

/// The advertising balloon. It floats ahead of the camera, and at a column finish parks where the snake will stop.
class AdBalloonController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Prepare(LevelElements::LevelFinishControllerBase& finishController);
    void Enable();
    void Disable();
    /// Takes it off the level, as it was made.
    void Reset();

private:
    void OnLoaded() override { _initScale = Host().LocalScale(); }

    void Appear(Engine::Vector3 cameraPosition);
    void OnFinishLineEnter_Handler();

    float _maxHeight = 6.0f;
    /// From the camera.
    Engine::Vector3 _offset;
    Engine::Vector3 _spawnPointOffset;
    Engine::Vector3 _rotation;
    Engine::Ref<TargetFollower> _targetFollower;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<BalloonResizer> _balloonResizer;

    Engine::Ref<LevelElements::LevelFinishControllerBase> _levelFinishController;
    Engine::Vector3 _initScale;
};

} // namespace Infrastructure
