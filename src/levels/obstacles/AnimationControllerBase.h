#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace LevelElements {

/// One endlessly repeated movement of a `target`, which begins `animationStartDelay` seconds after it is started.
class AnimationControllerBase : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void StartAnimation();
    void StopAnimation();
    /// Begins the movement afresh, without the delay.
    void RefreshTween();

protected:
    /// Appends one round of the movement.
    virtual void BuildRound(Engine::Sequence round, Engine::GameObject& target) const = 0;

private:
    Engine::Routine Coroutine_StartAnimation();

    Engine::Ref<Engine::GameObject> _target;
    float _animationStartDelay = 0.0f;

    Engine::RoutineHandle _animationCoroutine;
    Engine::Sequence _sequence;
};

} // namespace LevelElements
