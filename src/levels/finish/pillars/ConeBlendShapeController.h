#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace LevelElements {

/// The heap that a destroyed pillar slumps into, by way of one blend shape.
class ConeBlendShapeController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Replaces an animation that is under way.
    void StartBlendShapeAnimation(Engine::Action onComplete);

private:
    Engine::Routine Coroutine_Animate(Engine::Action onComplete);

    Engine::Ref<Engine::MeshRenderer> _skinnedMesh;
    float _startValue = 0.0f;
    float _finishValue = 100.0f;
    int _blendShapeIndex = 0;
    float _speed = 1.0f;
    Engine::RoutineHandle _animationCoroutine;
};

} // namespace LevelElements
