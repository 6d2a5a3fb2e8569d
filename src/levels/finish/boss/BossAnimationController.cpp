/*
 * Turns boss states into animator triggers and fires them. From OnStart a coroutine plays random
 * idle states, and SetState or disabling the component stops it.
 */
#include "levels/finish/boss/BossAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/ICoroutineRunnerService.h"

using namespace Engine;

namespace LevelElements {

namespace {

constexpr std::array IdleStates{BossStateType::Idle, BossStateType::Idle2, BossStateType::Idle3};
constexpr int ShortestIdleSeconds = 5;
constexpr int LongestIdleSeconds = 6;

std::string_view TriggerOf(BossStateType stateType) {
    switch (stateType) {
    case BossStateType::Idle:
        return "Idle";
    case BossStateType::Idle2:
        return "Idle2";
    case BossStateType::Idle3:
        return "Idle3";
    case BossStateType::Squeezed:
        return "Squeezed";
    case BossStateType::SqueezedIdle:
        return "SqueezedIdle";
    case BossStateType::Scared:
        return "Scared";
    case BossStateType::Angry:
        return "Angry";
    }
    // Reached only by a value outside the cases above.
    throw std::out_of_range("stateType: There is no boss animation of such state");
}

} // namespace

void BossAnimationController::SetState(BossStateType stateType) {
    // Stopped before the trigger is set, or the next random idle would replace the requested
    // state.
    _idleAnimations.Stop();
    Trigger(stateType);
    Log::Info("[ANIM] Set animation {}", EnumName(stateType));
}

void BossAnimationController::OnStart() {
    _idleAnimations =
        Infrastructure::Resolve<Infrastructure::ICoroutineRunnerService>().StartCoroutine(Coroutine_Idle());
}

void BossAnimationController::Trigger(BossStateType stateType) const {
    // Looked up before the animator, so an unknown state throws even on an object that has none.
    const std::string_view trigger = TriggerOf(stateType);
    if (auto* animator = Host().GetComponent<Animator>()) {
        animator->SetTrigger(trigger);
    }
}

Routine BossAnimationController::Coroutine_Idle() {
    BossStateType current = BossStateType::Idle;
    while (true) {
        // The upper bound is exclusive, which the indexing below relies on too, so the pause is 5
        // or 6 whole seconds.
        const int seconds = Random().Range(ShortestIdleSeconds, LongestIdleSeconds + 1);
        // Draws again until the state differs from the last, so no idle is triggered twice in a
        // row. As current starts at Idle, the first pick is Idle2 or Idle3.
        for (const BossStateType previous = current; current == previous;) {
            current = IdleStates[Random().Range(0, static_cast<int>(IdleStates.size()))];
        }
        Trigger(current);
        co_await WaitSeconds(static_cast<float>(seconds));
    }
}

} // namespace LevelElements
