#pragma once

#include "engine/scene/Component.h"
#include "framework/configs/BossStateType.h"

namespace LevelElements {

/// Plays the boss's states on the animator of its object. Until it is given one, the boss idles at random.
class BossAnimationController final : public Engine::Component {
public:
    /// Ends the random idling for good.
    void SetState(BossStateType stateType);

private:
    void OnStart() override;
    void OnDisable() override { _idleAnimations.Stop(); }

    void Trigger(BossStateType stateType) const;
    Engine::Routine Coroutine_Idle();

    Engine::RoutineHandle _idleAnimations;
};

} // namespace LevelElements
