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

} // namespace

void BossAnimationController::SetState(BossStateType stateType) {
    _idleAnimations.Stop();
    if (EnumName(stateType) == std::to_string(static_cast<int>(stateType))) {
        throw std::out_of_range("stateType: There is no boss animation of such state");
    }
    Trigger(stateType);
    Log::Info("[ANIM] Set animation {}", EnumName(stateType));
}

void BossAnimationController::OnStart() {
    _idleAnimations = Infrastructure::Resolve<Infrastructure::ICoroutineRunnerService>().StartCoroutine(Coroutine_Idle());
}

void BossAnimationController::Trigger(BossStateType stateType) const {
    // Each state's trigger goes by the state's name.
    if (auto* animator = Host().GetComponent<Animator>()) {
        animator->SetTrigger(EnumName(stateType));
    }
}

Routine BossAnimationController::Coroutine_Idle() {
    BossStateType current = BossStateType::Idle;
    while (true) {
        const int seconds = Random().Range(ShortestIdleSeconds, LongestIdleSeconds + 1);
        for (const BossStateType previous = current; current == previous;) {
            current = IdleStates[Random().Range(0, static_cast<int>(IdleStates.size()))];
        }
        Trigger(current);
        co_await WaitSeconds(static_cast<float>(seconds));
    }
}

} // namespace LevelElements
