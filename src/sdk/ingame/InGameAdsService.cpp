/*
 * Passes a run's start, end and reset on to the balloon controller, and does nothing while there
 * is no live one.
 */
#include "sdk/ingame/InGameAdsService.h"

#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/LevelsMangerService.h"
#include "levels/level/LevelController.h"
#include "sdk/ingame/AdBalloonController.h"

namespace Infrastructure {

void InGameAdsService::Enable() {
    if (!IsInitialized()) {
        return;
    }
    // Fetched at each start, so the balloon listens to the current level's finish. Enable needs it
    // already set.
    _balloonController->Prepare(Resolve<LevelsMangerService>().CurrentLevelController()->FinishController());
    _balloonController->Enable();
    _balloonController->Host().SetActive(true);
}

void InGameAdsService::Disable() {
    if (IsInitialized()) {
        _balloonController->Disable();
        _balloonController->Host().SetActive(false);
    }
}

void InGameAdsService::ResetBalloon() {
    if (IsInitialized()) {
        _balloonController->Reset();
    }
}

} // namespace Infrastructure
