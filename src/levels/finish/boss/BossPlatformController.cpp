/*
 * Pays the boss's reward as flying coins. When the states controller reports SqueezedIdle, a
 * coroutine waits for _openMouthDelay, then gives the configured reward to the coin effect and
 * aims it at the money bar. The panel is looked up after the wait, and if another one is current
 * by then, no coins are launched.
 */
#include "levels/finish/boss/BossPlatformController.h"

#include "engine/assets/Fields.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/configs/GameConfig.h"
#include "framework/helpers/CollisionHandler.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "levels/finish/GameplayPanelAccess.h"
#include "levels/finish/boss/BossAnimationController.h"
#include "levels/finish/boss/BossStatesController.h"
#include "levels/finish/money/MoneyParticles.h"
#include "levels/finish/path/FinishPath.h"

using namespace Engine;
using namespace Infrastructure;

namespace LevelElements {

void BossPlatformController::Describe(Fields& fields) {
    fields("bossTrigger", _bossTrigger)("bossFinishPath", _bossFinishPath)("bossAnimator", _bossAnimator);
    fields("camera", _camera)("bossAngryTrigger", _bossAngryTrigger)("moneyParticles", _moneyParticles);
    fields("bossStatesController", _bossStatesController)("openMouthDelay", _openMouthDelay);
}

void BossPlatformController::OnEnable() {
    _bossStatesController->OnBossStateChanged.Add(this, &BossPlatformController::OnBossStateChanged_Handler);
}

void BossPlatformController::OnDisable() {
    _bossStatesController->OnBossStateChanged.Remove(this);
    // The coroutine was started on the runner service, not on this component, and is stopped by
    // name. The string has to follow the method if that is renamed.
    Resolve<ICoroutineRunnerService>().StopCoroutine("Coroutine_WaitForMouthOpen");
}

void BossPlatformController::OnBossStateChanged_Handler(BossStateType state) {
    if (state == BossStateType::SqueezedIdle) {
        Resolve<ICoroutineRunnerService>().StartCoroutine(Coroutine_WaitForMouthOpen());
    }
}

Routine BossPlatformController::Coroutine_WaitForMouthOpen() {
    co_await WaitSeconds(_openMouthDelay);
    if (const UI::UIGamePlayPanel* panel = CurrentGameplayPanel()) {
        // Init comes first because it divides the reward among the coins, and Activate launches
        // them with the shares set there.
        _moneyParticles->Init(Resolve<ResourcesService>().GameConfig().SecondFinishConfig.BossReward);
        _moneyParticles->Activate(panel->MoneyBarRoot());
    }
}

} // namespace LevelElements
