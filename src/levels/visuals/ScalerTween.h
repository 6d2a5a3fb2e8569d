/*
 * Declares a scale pulse made of two tween settings, in and out, which the component plays one
 * after the other on its target.
 */
#pragma once

#include "engine/core/Layers.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Collider;
}

namespace Infrastructure {
class CollisionHandler;
}

namespace LevelElements {

// One leg of the pulse. Play builds a new tween on each call and leaves the settings as they are,
// so they can be reused.
struct ScaleTweenSettings {
    void Describe(Engine::Fields& fields);
    Engine::Tween Play(Engine::GameObject& target) const;

    Engine::Vector3 EndScale = Engine::Vector3::One;
    float Duration = 0.0f;
    Engine::Curve Ease = Engine::Curve::Linear();
};

/// A pulse in size, on request or when something of the masked layers enters a trigger.
class ScalerTween final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    // May be called while a pulse runs: it restarts from the recorded size.
    void StartScale();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnEnterTrigger_Handler(Engine::Collider& other);

    Engine::Ref<Engine::GameObject> _transformToScale;
    ScaleTweenSettings _inScaleSettings;
    ScaleTweenSettings _outScaleSettings;
    bool _shouldScaleOnTrigger = false;
    Engine::Ref<Infrastructure::CollisionHandler> _collisionHandler;
    Engine::LayerMask _layerMask;

    // Holds one until OnStart reads the target's size.
    Engine::Vector3 _startScale = Engine::Vector3::One;
    Engine::Sequence _scaleSequence;
};

} // namespace LevelElements
