/*
 * Drives the pillars finish from its triggers to the closing event. Entering the camera trigger
 * stores the player, through whom PillarsController finds the snake's current controller. From
 * there the finish goes one of two ways: the snake is stopped by a pillar, or it reaches the boss,
 * plays the mini game and goes on to the boss path. Both report to
 * OnFinishMechanicCompleted_Handler, which saves the result and leads, by way of a delay, an ad or
 * an upgrade offer, to EndFinishCallback.
 */
#include "levels/finish/pillars/LevelFinishWithPillarsController.h"

#include "device/Phone.h"
#include "device/services/Analytics.h"
#include "engine/assets/Fields.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/camera/CameraService.h"
#include "framework/configs/GameConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/feedback/ITimeService.h"
#include "framework/feedback/VfxService.h"
#include "framework/helpers/CollisionHandler.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "levels/finish/FinishCamerasController.h"
#include "levels/finish/GameplayPanelAccess.h"
#include "levels/finish/boss/BossAnimationController.h"
#include "levels/finish/boss/BossPlatformController.h"
#include "levels/finish/pillars/FinishWithPillarsGenerator.h"
#include "levels/finish/pillars/HighScoreMarkController.h"
#include "levels/finish/pillars/PillarController.h"
#include "levels/finish/pillars/SegmentController.h"
#include "levels/level/PlayerContact.h"
#include "sdk/ads/AdsService.h"
#include "snake/head/SnakeHead.h"
#include "snake/level/SnakeLevel.h"
#include "snake/model/SnakeModel.h"
#include "snake/pillars/SnakeFinishWithPillarsController.h"
#include "snake/player/SnakePlayer.h"
#include "snake/view/SnakeView.h"

using namespace Engine;
using namespace Infrastructure;

namespace LevelElements {

namespace {

const Configs::SecondFinishConfig& Config() {
    return Resolve<ResourcesService>().GameConfig().SecondFinishConfig;
}

void SetMoneyBarActive(bool isActive) {
    if (UI::UIGamePlayPanel* panel = CurrentGameplayPanel()) {
        panel->SetMoneyBarActive(isActive);
    }
}

} // namespace

void LevelFinishWithPillarsController::Describe(Fields& fields) {
    LevelFinishControllerBase::Describe(fields);
    fields("generator", _generator)("highScoreMarkPrefab", _highScoreMarkPrefab);
    fields("startFinishCameraTrigger", _startFinishCameraTrigger)("camerasController", _camerasController);
    fields("finishLineFxTrigger", _finishLineFxTrigger)("finishLineFxRoot", _finishLineFxRoot);
}

void LevelFinishWithPillarsController::Generate() {
    _generator->Generate();
}

void LevelFinishWithPillarsController::OnCreate() {
    // The generator sets up the segments before one of them is given the mark. A saved index of 0
    // leaves the row without one.
    _generator->Initialize(Config());
    SetHighScoreMark(TinyPlayerData::LastFinishPillarIndex());
    _camerasController->AddEndCamera(_generator->BossPlatformController().EndCamera().Host());
}

void LevelFinishWithPillarsController::OnEnable() {
    LevelFinishControllerBase::OnEnable();
    // This object owns the listeners added below, and OnDisable drops it. Enabling again adds new
    // ones, so each trigger can fire once more.
    _subscriptions = std::make_unique<Object>();
    const BossPlatformController& platform = _generator->BossPlatformController();
    ListenOnce(platform.BossTrigger(), &Self::BossEnter_Handler);
    ListenOnce(platform.BossAngryTrigger(), &Self::BossAngryEnter_Handler);
    ListenOnce(*_finishLineFxTrigger, &Self::FinishLineEnter_Handler);
    ListenOnce(*_startFinishCameraTrigger, &Self::StartFinishCameraEnter_Handler);
    for (const Ref<SegmentController>& segment : _generator->SegmentControllers()) {
        for (const Ref<PillarController>& pillar : segment->Pillars()) {
            pillar->OnPillarDestroyed.Add(_subscriptions.get(), [this] { OnPillarDestroyed_Handler(); });
        }
    }
    // The last segment's pillars have a second owner, so that these listeners can be removed after
    // the first hit while those that emit coins stay.
    _lastSegmentSubscriptions = std::make_unique<Object>();
    for (const Ref<PillarController>& pillar : LastSegmentPillars()) {
        pillar->OnPillarDestroyed.Add(_lastSegmentSubscriptions.get(), [this] { OnLastPillarDestroyed_Handler(); });
    }
}

void LevelFinishWithPillarsController::OnDisable() {
    LevelFinishControllerBase::OnDisable();
    _subscriptions.reset();
    _lastSegmentSubscriptions.reset();
}

const std::vector<Ref<PillarController>>& LevelFinishWithPillarsController::LastSegmentPillars() const {
    return _generator->SegmentControllers().back()->Pillars();
}

void LevelFinishWithPillarsController::ListenOnce(CollisionHandler& trigger,
                                                  void (Self::*handler)(Snake::SnakePlayer&)) {
    trigger.OnEnterTrigger.Add(_subscriptions.get(), [this, handler, hasFired = false](Collider& other) mutable {
        Snake::SnakePlayer* player = FindPlayer(other);
        // Other colliders don't use up the single shot, since the flag is touched just for a
        // player. It is set before the handler runs, so a second entry during the handler does
        // nothing.
        if (player && !std::exchange(hasFired, true)) {
            (this->*handler)(*player);
        }
    });
}

void LevelFinishWithPillarsController::FinishEnter_Handler(Collider& other) {
    LevelFinishControllerBase::FinishEnter_Handler(other);
    // Looked up after the base has handled the entry; the bar stays as it was unless the player is
    // known and a pillars controller is in charge.
    if (PillarsController()) {
        SetMoneyBarActive(true);
    }
}

void LevelFinishWithPillarsController::StartFinishMechanics(Snake::SnakePlayer& snakePlayer) {
    snakePlayer.SetPillarsFinishState(
        Guard(this, [this](bool isFullyCompleted) { OnFinishMechanicCompleted_Handler(isFullyCompleted); }),
        Guard(this, [this] { OnObstacleCollided_Handler(); }));
}

void LevelFinishWithPillarsController::StartFinishCameraEnter_Handler(Snake::SnakePlayer& player) {
    // Has to precede the camera change, which does nothing without a pillars controller, and that
    // is found through the player.
    _player = player;
    OverrideCameraSettings(Configs::SecondFinishStateType::EnterFinish);
}

void LevelFinishWithPillarsController::FinishLineEnter_Handler(Snake::SnakePlayer&) {
    _finishLineFxRoot->SetActive(true);
}

void LevelFinishWithPillarsController::BossAngryEnter_Handler(Snake::SnakePlayer&) {
    _generator->BossPlatformController().BossAnimator().SetState(BossStateType::Angry);
}

void LevelFinishWithPillarsController::BossEnter_Handler(Snake::SnakePlayer&) {
    // Counts bosses reached, not beaten, so a lost fight counts too. The generator's Initialize
    // reads this number to choose the hit points. At the largest int it stays put instead of
    // wrapping to a negative index.
    TinyPlayerData::SetFinishCompleteCounter(Math::SaturatingAdd(TinyPlayerData::FinishCompleteCounter(), 1));
    OverrideCameraSettings(Configs::SecondFinishStateType::EnterBoss);
    _generator->BossPlatformController().BossAnimator().SetState(BossStateType::Scared);
    if (UI::UIGamePlayPanel* panel = CurrentGameplayPanel()) {
        // Slow motion starts just when there is a panel, because the mini game's callback is what
        // brings normal speed back.
        Resolve<ITimeService>().SetSlowMotion();
        panel->ShowSecondFinishMiniGame(Guard(this, [this] { OnMiniGameCompleted_Handler(); }));
        if (auto* controller = PillarsController()) {
            controller->StopThrowMechanic();
        }
    }
    Device::Phone().Metrics().ReportEvent(Constants::AnalyticsEvents::MONSTER_ACHIEVED, {});
}

void LevelFinishWithPillarsController::OnPillarDestroyed_Handler() {
    if (const auto* controller = PillarsController()) {
        controller->EmitMoneyParticles();
    }
}

void LevelFinishWithPillarsController::OnLastPillarDestroyed_Handler() {
    // The first of them is enough: the rest of the segment has nothing more to stop.
    for (const Ref<PillarController>& pillar : LastSegmentPillars()) {
        pillar->OnPillarDestroyed.Remove(_lastSegmentSubscriptions.get());
    }
    if (auto* controller = PillarsController()) {
        controller->BlockSpeedIncreasing();
        controller->StopThrowMechanic();
    }
}

void LevelFinishWithPillarsController::OnObstacleCollided_Handler() {
    const int reached = GetLastUnbrokenBrokenPillarIndex();
    const SegmentController& segment = *_generator->SegmentControllers().at(reached);
    for (const Ref<GameObject>& root : segment.EffectRoots()) {
        Resolve<VfxService>().SpawnEffectToPosition(Constants::Effects::FINISH_CONFETTI, root->Position(), root.Get());
    }
    // The mark moves on for a segment further than the saved one: with 4 saved, reaching 6 moves
    // it, while 4 or 3 leaves it. The new index is not saved here but in
    // OnFinishMechanicCompleted_Handler.
    if (TinyPlayerData::LastFinishPillarIndex() >= reached) {
        return;
    }
    // A mark exists already if the saved index was in range at creation; otherwise the first one
    // is made on the segment just reached.
    if (_highScoreMarkController) {
        _highScoreMarkController->MoveToAnotherSegment(segment.HighScoreMarkRoot().Position());
    } else {
        SetHighScoreMark(reached);
    }
}

void LevelFinishWithPillarsController::OnMiniGameCompleted_Handler() {
    const Vector3 overHead = PillarsController()->View().Head().UpwardEffectRoot().Position();
    Resolve<VfxService>().SpawnEffectToPosition(Constants::Effects::GET_HAT, overHead).Play();
    // The boss finish waits for this callback, so it begins once the time scale has been restored.
    Resolve<ITimeService>().SetDefaultTimeScale(ITimeService::ConfiguredSpeed,
                                                Guard(this, [this] { StartBossFinish(); }));
}

void LevelFinishWithPillarsController::StartBossFinish() {
    // The nodes are added before the change of state, since PillarsController answers only while
    // the pillars controller is the current one.
    PillarsController()->Model().ForceAddNodes(true);
    const auto onDefeated = Guard(this, [this](bool isDefeated) { OnFinishMechanicCompleted_Handler(isDefeated); });
    _player->SetBossFinishState(_generator->BossPlatformController().BossFinishPath(), onDefeated, *_camerasController);
}

void LevelFinishWithPillarsController::OnFinishMechanicCompleted_Handler(bool isFullyCompleted) {
    // Stores this attempt even when it fell short of the last one. Full completion stores 0, which
    // SetHighScoreMark treats as no mark.
    TinyPlayerData::SetLastFinishPillarIndex(isFullyCompleted ? 0 : GetLastUnbrokenBrokenPillarIndex());
    const auto after = [this](float seconds, Action action) {
        // Unscaled, so that slow motion can't stretch the wait.
        Tweens::DelayedCall(this, seconds, std::move(action)).SetUnscaled().SetLink(Host());
    };
    auto& ads = Resolve<AdsService>();
    // A beaten boss ends the finish after a delay, with neither ad nor offer. Otherwise the
    // upgrade offer comes after an ad if one can be shown, or else after a delay.
    if (isFullyCompleted) {
        after(Config().DelayAfterBossDefeated, [this] { EndFinishCallback(); });
    } else if (ads.IsCanShowInterstitial()) {
        const auto resume = Guard(this, [this] {
            // The panel has to be back before the offer, which is shown on the current gameplay
            // panel.
            ShowGameplayPanel();
            ShowUpgradeOffer();
        });
        ads.ShowInterstitial(Constants::AdsPlacement::COMPLETE_LEVEL, WarningPanelType::TimerPanel, resume, true);
    } else {
        after(Config().DelayAfterHittingPillar, [this] { ShowUpgradeOffer(); });
    }
}

// Null before the camera trigger has stored a player, and also while the snake is under some other
// controller.
Snake::SnakeFinishWithPillarsController* LevelFinishWithPillarsController::PillarsController() const {
    return _player ? _player->TryGetCurrentSnakeController<Snake::SnakeFinishWithPillarsController>() : nullptr;
}

int LevelFinishWithPillarsController::GetLastUnbrokenBrokenPillarIndex() const {
    const auto& segments = _generator->SegmentControllers();
    const auto intact = std::ranges::find_if(segments, [](const auto& segment) { return !segment->IsBroken(); });
    // Of 6 segments with the first 3 broken the answer is 3. With none broken, 0 is raised to 1,
    // because 0 stands for no mark; with all broken, the search ends at 6 and is cut to 5. A row
    // of one segment gives 0.
    return std::min(std::max(static_cast<int>(intact - segments.begin()), 1), static_cast<int>(segments.size()) - 1);
}

void LevelFinishWithPillarsController::SetHighScoreMark(int index) {
    // The upper bound matters for a saved index that comes from a longer row.
    if (index > 0 && index < _generator->FinishSegmentsCount()) {
        _highScoreMarkController = _generator->SegmentControllers().at(index)->SetHighScoreMark(_highScoreMarkPrefab);
    }
}

void LevelFinishWithPillarsController::OverrideCameraSettings(Configs::SecondFinishStateType state) const {
    const auto* controller = PillarsController();
    // Without settings for this state, or without a pillars controller to give the snake's level,
    // the camera keeps what it has.
    if (const auto settings = Config().GetCamerasConfigByType(state); settings && controller) {
        Resolve<CameraService>().OverrideSettings(settings, controller->Level().CurrentSnakeLevel());
    }
}

void LevelFinishWithPillarsController::ShowUpgradeOffer() {
    if (UI::UIGamePlayPanel* panel = CurrentGameplayPanel()) {
        // The finish goes on from the panel's callback, not from here.
        panel->ShowProjectileUpgrades(Guard(this, [this] { EndFinishCallback(); }));
    }
}

// The beaten boss and the upgrade offer both end here. The money bar is switched off before the
// event tells others that the player has finished.
void LevelFinishWithPillarsController::EndFinishCallback() {
    SetMoneyBarActive(false);
    RaiseOnPlayerFinishedEvent();
}

} // namespace LevelElements
