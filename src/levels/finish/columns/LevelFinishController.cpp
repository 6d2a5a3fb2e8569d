/*
 * Runs the column finish. StartFinishMechanics measures the snake and gives the player the path,
 * the cameras and three callbacks through which the climb reports back. A new multiplier lights
 * its column, the last platform opens the chest, and completion picks the ending. Without a chest,
 * confetti fires and the finished event follows after a delay. With one, the event waits for the
 * slots, perhaps after an interstitial, or is raised at once when there is no gameplay panel.
 * Multipliers count from 1, while the lists they index count from 0.
 */
#include "levels/finish/columns/LevelFinishController.h"

#include "engine/assets/Fields.h"
#include "framework/configs/GameConfig.h"
#include "framework/feedback/VibrationService.h"
#include "framework/helpers/CollisionHandler.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "levels/finish/FinishCamerasController.h"
#include "levels/finish/GameplayPanelAccess.h"
#include "levels/finish/columns/FinishChestController.h"
#include "levels/finish/columns/FinishCompleteFXController.h"
#include "levels/finish/path/FinishPath.h"
#include "levels/level/PlayerContact.h"
#include "levels/styles/CustomizableFinish.h"
#include "sdk/ads/AdsService.h"
#include "sdk/ingame/AdBalloonWaypoint.h"
#include "snake/model/SnakeModel.h"
#include "snake/player/SnakePlayer.h"
#include "snake/player/SnakePlayerController.h"
#include "ui/counters/UICoinDataView.h"
#include "ui/gameplay/UIGamePlayPanel.h"

using namespace Engine;

namespace LevelElements {

using Infrastructure::Resolve;

namespace {

// Seconds between the end of the climb and the offer at the chest.
constexpr float ChestPause = 0.5f;
/// A helix and the run that leaves it.
constexpr int PathElementsPerColumn = 2;

} // namespace

void LevelFinishController::Describe(Fields& fields) {
    LevelFinishControllerBase::Describe(fields);
    fields("lastParticlasDelay", _lastParticlasDelay)("finishPath", _finishPath);
    fields("camerasController", _camerasController)("chestController", _chestController);
    fields("finishCylinders", _finishCylinders)("balloonWaypoints", _balloonWaypoints);
    fields("completeFX", _completeFX)("fxPoints", _fxPoints);
    fields("finishLineFX", _finishLineFX)("finishLineFXTrigger", _finishLineFXTrigger);
    fields("multilpiersFX", _multilpiersFX)("maxMultiplier", _maxMultiplier);
}

void LevelFinishController::OnLoaded() {
    // Lists of 5, 5 and 4 give 4, so a _maxMultiplier of 5 is refused on loading instead of
    // throwing from at() in mid-climb.
    const std::size_t shortest = std::min({_finishCylinders.size(), _multilpiersFX.size(), _fxPoints.size()});
    if (static_cast<int>(shortest) < _maxMultiplier) {
        throw std::invalid_argument("every multiplier needs a cylinder, an effect and an effect point");
    }
}

void LevelFinishController::OnEnable() {
    // The finish line effect has a trigger of its own, apart from the one in the base class that
    // starts the mechanics.
    _finishLineFXTrigger->OnEnterTrigger.Add(this, &LevelFinishController::FinishLineEnter_Handler);
    LevelFinishControllerBase::OnEnable();
}

void LevelFinishController::OnDisable() {
    _finishLineFXTrigger->OnEnterTrigger.Remove(this, &LevelFinishController::FinishLineEnter_Handler);
    LevelFinishControllerBase::OnDisable();
}

void LevelFinishController::StartFinishMechanics(Snake::SnakePlayer& snakePlayer) {
    // Measured now, for the running controller is out of reach after the hand-over.
    Snake::SnakePlayerController& runner = *snakePlayer.SnakeController();
    // The base class has topped up the body by now, so 40 nodes spaced 0.5 apart count as a length
    // of 20.
    _snakeLength = runner.SnakeConfig().NodesDistance * static_cast<float>(runner.Model().NodesCount());

    snakePlayer.SetFinishState(*_finishPath, *_camerasController,
                               Guard(this, [this](bool hasChest) { OnFinishCompleted(hasChest); }),
                               Guard(this, [this](int multiplier) { OnFinishMultiplierChanged(multiplier); }),
                               Guard(this, [this] { OnPlayerInLastPlatformCallback(); }));
}

Infrastructure::AdBalloonWaypoint& LevelFinishController::GetFinishPathElement() const {
    const Configs::FinishConfig& config = Resolve<Infrastructure::ResourcesService>().GameConfig().FinishConfig;
    // The part of the tail that stays on the cylinder is taken off first, as it does not help the
    // snake get further along the path.
    const float stop =
        _finishPath->GetMaxDistance(_snakeLength - config.TailLengthOnCylinder, config.DistanceOffsetToCylinder);
    // Integer division puts both elements of a column together: indices 4 and 5 give column 2.
    const auto column = static_cast<std::size_t>(_finishPath->GetFinalPathElementIndex(stop) / PathElementsPerColumn);
    // The chest has no waypoint of its own.
    return *_balloonWaypoints.at(std::min(column, _balloonWaypoints.size() - 1));
}

void LevelFinishController::FinishLineEnter_Handler(Collider& other) {
    // Other colliders are ignored and leave the subscription in place for the player.
    if (FindPlayer(other)) {
        _finishLineFXTrigger->OnEnterTrigger.Remove(this, &LevelFinishController::FinishLineEnter_Handler);
        _finishLineFX->SetActive(true);
    }
}

void LevelFinishController::OnFinishMultiplierChanged(int multiplier) {
    SetFinishMultiplier(multiplier);
    // Multiplier 3 lights index 2. A multiplier of 0 would wrap to a huge index, on which at()
    // throws.
    const auto column = static_cast<std::size_t>(multiplier - 1);
    _finishCylinders.at(column)->SetState(true);
    _multilpiersFX.at(column)->SetActive(true);
    Resolve<Infrastructure::VibrationService>().Vibrate(Infrastructure::VibrationPlaceType::FinishColumns);
}

void LevelFinishController::OnPlayerInLastPlatformCallback() {
    UI::UICoinDataView::Instance->Show();
    _chestController->Activate();
}

void LevelFinishController::OnFinishCompleted(bool hasChest) {
    // Only the ending without a chest lets the particles raise the finished event. At the chest
    // that is left to the slots or to the missing panel, so the two routes do not both raise it.
    StartCoroutine(hasChest ? Coroutine_EndAtChest() : ActivateLastParticles(_lastParticlasDelay, true));
}

Routine LevelFinishController::Coroutine_EndAtChest() {
    co_await WaitSeconds(ChestPause);
    auto& ads = Resolve<Infrastructure::AdsService>();
    // Without the panel there is nowhere to show the slots, so the finish ends here.
    if (!ShowGameplayPanel()) {
        RaiseOnPlayerFinishedEvent();
    } else if (ads.IsCanShowInterstitial()) {
        // The offer is handed over as a callback, so the slots are not opened from here while the
        // ad is being shown.
        ads.ShowInterstitial(Constants::Placements::Inter::COMPLETE_CHEST, Infrastructure::WarningPanelType::TimerPanel,
                             Guard(this, [this] { OfferChestReward(); }), true);
    } else {
        OfferChestReward();
    }
    // Starts the confetti without waiting for the ad or the slots.
    StartCoroutine(ActivateLastParticles(_lastParticlasDelay, false));
}

void LevelFinishController::OfferChestReward() {
    ShowGameplayPanel()->ShowSlots(Guard(this, [this] { RaiseOnPlayerFinishedEvent(); }));
}

Routine LevelFinishController::ActivateLastParticles(float delay, bool shouldRaiseFinishEvent) {
    // The multiplier starts at 1, so a snake that reached no column still gets index 0.
    const auto column = static_cast<std::size_t>(FinishMultiplier() - 1);
    // The top multiplier takes the last point even if the list is longer: with 6 points and a
    // maximum of 5, multiplier 5 uses index 5, while 4 uses index 3.
    _completeFX->ActivateOn(FinishMultiplier() == _maxMultiplier ? *_fxPoints.back() : *_fxPoints.at(column));
    co_await WaitSeconds(delay);
    if (shouldRaiseFinishEvent) {
        RaiseOnPlayerFinishedEvent();
    }
}

} // namespace LevelElements
