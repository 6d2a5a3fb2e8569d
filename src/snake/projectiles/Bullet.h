#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "snake/projectiles/Projectile.h"

namespace Snake {

/// A pooled projectile: it grows along a short arc, then flies straight down the road until it hits or times out.
class Bullet final : public Engine::Component, public IDamager, public IThrowable, public IBifurcationable {
public:
    void Describe(Engine::Fields& fields) override;

    /// `offset` leads from the start of the arc to its end.
    void Init(int damage, Engine::Vector3 offset, Engine::Vector3 finalScale);

    float Damage() const override { return _damage; }
    void Throw() override;
    void SetBifurcationParameters(Engine::Vector3 position, float moveTime) override;
    void StartBifurcation() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Routine Coroutine_Dispose();
    Engine::Routine Coroutine_Throw();
    Engine::Routine Coroutine_Bifurcate();

    /// Both in arcs a second and, after the arc, in units a second.
    float _speed = 1.0f;
    /// The height in the world along the arc.
    Engine::Curve _parabolicTrajectory;
    float _disposeTime = 1.0f;

    float _damage = 0.0f;
    Engine::Vector3 _offset;
    Engine::Vector3 _finalScale;
    Engine::Vector3 _destinationPosition;
    float _bifurcationMoveTime = 0.0f;
    /// 1 at the end of the arc.
    float _time = 0.0f;
    Engine::RoutineHandle _birfucationConditionCoroutine;
    Engine::RoutineHandle _disposeCoroutine;
    Engine::RoutineHandle _throwCoroutine;
    Engine::Tween _moveSequence;
};

} // namespace Snake
