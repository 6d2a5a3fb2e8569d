#pragma once

#include "crusher/arrows/AbstractArrow.h"

namespace Crusher {

/// Leads to the nearest stickman. While the snake is feeding it sleeps, until the nearest one is far away again.
class ArrowToClosestEnemy final : public AbstractArrow {
public:
    static inline Engine::Ref<ArrowToClosestEnemy> Instance;

    Engine::GameObject* Target() const override;
    void Show() override;
    void Hide() override;

private:
    void OnCreate() override;
    void OnDisable() override { Hide(); }
    void OnUpdate() override;
    void OnEnemyEaten_Handler();

    Engine::GameObject* FindClosestEnemy() const;
    Engine::Routine Coroutine_PickTarget();
    Engine::Routine Coroutine_Sleep();

    float _farDistance = 0.0f;
    Engine::Ref<Engine::GameObject> _target;
    Engine::RoutineHandle _pickRoutine;
    Engine::RoutineHandle _sleepRoutine;
};

} // namespace Crusher
