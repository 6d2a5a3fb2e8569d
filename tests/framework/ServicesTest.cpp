/*
 * Runs the framework's services inside a launched game and checks them through the service hub,
 * the scene and the calls and messages that the test support records. The fixture supplies a
 * level, but each test launches the game itself, because changed configs and assets have to be in
 * place before that. After launching, a test steps time, feeds in touches and reads the results.
 * Some reload the level or launch a second time to see what is reset and what is kept.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Scenes.h"
#include "framework/camera/CameraService.h"
#include "framework/configs/GameConfig.h"
#include "framework/data/GameSettingsManager.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/feedback/ITimeService.h"
#include "framework/feedback/VfxService.h"
#include "framework/feedback/VibrationService.h"
#include "framework/gameplay/LinkService.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/input/InputHandler.h"
#include "framework/input/InputService.h"
#include "framework/loading/GameObjectsService.h"
#include "framework/loading/LevelsMangerService.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "framework/screens/ScreenService.h"
#include "framework/startup/GameBootstrapper.h"
#include "framework/states/LoadGameState.h"
#include "levels/level/LevelController.h"
#include "snake/enemy/SnakeEnemy.h"
#include "support/GameTest.h"
#include "ui/core/UIPanel.h"
#include "ui/gameplay/UIGamePlayPanel.h"

namespace {

using namespace Engine;
using namespace Infrastructure;
using Testing::Near;

class Services : public Testing::GameTest {
protected:
    // Only prepares a level. A test that needs another calls UseLevel again before Launch.
    Services() { UseLevel(); }

    // Sends the running game back through loading, which ends whatever belonged to the old level
    // without a new launch.
    static void Reload() { GameBootstrapper::Instance->GameStateMachine().EnterState<LoadGameState>(); }
    static VirtualCamera& LevelCamera() {
        return Resolve<LevelsMangerService>().CurrentLevelController()->LevelCamera();
    }
    // Reads the third coordinate of the snake's position from the game's state, that is, how far
    // it has come along the road.
    float SnakeZ() const { return static_cast<float>(State()["snake"]["position"].Items().at(2).AsNumber()); }
};

TEST_F(Services, InputSmoothsTheDragAndForgetsAFingerHeldWhileDisabled) {
    Launch();
    // One of its own, as the snake's reading would advance the smoothing of the hub's.
    InputService input(Resolve<ICoroutineRunnerService>());
    input.SetInputHandler(*Scenes::Find<InputHandler>());
    input.EnableInput(true);
    Hold();
    Run("move 648 760");
    Step();
    // Each step closes three tenths of the gap to the goal. Forward heads for 1: 0.3, then 0.3 +
    // 0.3 × 0.7 = 0.51. Sideways falls back once the finger rests: 0.03, then 0.7 × 0.03 = 0.021.
    EXPECT_TRUE(Near(input.InputVector(), {0.03f, 0, 0.3f}));
    Step();
    EXPECT_TRUE(Near(input.InputVector(), {0.021f, 0, 0.51f}));

    // The finger is still down here. Disabling must drop it, so enabling alone gives no movement
    // and only a new press does.
    input.EnableInput(false);
    input.EnableInput(true);
    Step();
    EXPECT_TRUE(Near(input.InputVector(), {}));
    Hold();
    EXPECT_TRUE(input.isMoving());

    // The service is released before the finger is, so the real release arrives second and must
    // not bring the movement back.
    input.ReleaseInput();
    Run("up");
    Step();
    EXPECT_FALSE(input.isMoving());
}

TEST_F(Services, SlowMotionEndsAtExactlyOneByBlendOrByLevelLoad) {
    PatchConfig(R"({"timeConfig": {"slowMotionTimeScale": 0.1, "slowMotionTransitionSpeed": 2.1}})");
    Launch();
    ITimeService& time = Resolve<ITimeService>();
    time.SetSlowMotion();
    StepSeconds(1);
    // StepSeconds counts real seconds whatever the scale; the blend into slow motion need only be
    // close by now.
    EXPECT_NEAR(Time::Scale(), 0.1f, 0.04f);

    bool isBack = false;
    time.SetDefaultTimeScale(ITimeService::ConfiguredSpeed, [&] { isBack = true; });
    // The callback must come later than 0.4 s and no later than 0.55 s after the request.
    StepSeconds(0.4f);
    EXPECT_FALSE(isBack);
    StepSeconds(0.15f);
    EXPECT_TRUE(isBack);
    // Compared exactly, since a blend that stopped just short of one would leave the game slightly
    // slow.
    EXPECT_EQ(Time::Scale(), 1.0f);

    time.SetSlowMotion();
    // Leaves the blend unfinished, so the reload has to stop it as well as reset the scale.
    Step(10);
    Reload();
    Step(2);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(Services, TheCameraBlendsByLevelAndAnOverrideEndsWithTheLevel) {
    Patch("Configs/Cameras/Runner", R"({"speed": 2, "blendCurve": 1, "minLevel": 10, "maxLevel": 20, "minXRotation": 20,
        "maxXRotation": 40, "offsetForMinLevel": [0, 8, -8], "offsetForMaxLevel": [0, 12, -16]})");
    Launch();
    EXPECT_TRUE(Near(LevelCamera().FollowOffset(), {0, 8, -8}));

    CameraService& camera = Resolve<CameraService>();
    // Level 99 lies past maxLevel and counts as 20, so the goal is (0, 12, -16). Fifteen steps are
    // 0.25 s, which at speed 2 is half the blend: (0, 10, -12).
    camera.ForceSetCameraToLevel(99);
    Step(15);
    EXPECT_TRUE(Near(LevelCamera().FollowOffset(), {0, 10, -12}, 0.35f));
    // Level 15 is midway between 10 and 20. Its offset is the point just reached, and its angle is
    // midway between 20 and 40, hence 30.
    camera.ForceSetCameraToLevel(15);
    StepSeconds(1);
    EXPECT_TRUE(Near(LevelCamera().FollowOffset(), {0, 10, -12}, 0.05f));
    EXPECT_NEAR(LevelCamera().Host().EulerAngles().x, 30, 0.1f);

    auto high = std::make_shared<Configs::CamerasConfig>();
    high->Speed = 1;
    high->OffsetForMinLevel = {0, 50, 0};
    // Starting near y = 10 and heading for 50 at speed 1, ten steps cover about a sixth of the
    // way, to roughly 16.7.
    camera.OverrideSettings(high, 0);
    Step(10);
    EXPECT_GT(LevelCamera().FollowOffset().y, 15);
    Reload();
    StepSeconds(1);
    EXPECT_TRUE(Near(LevelCamera().FollowOffset(), {0, 8, -8}));
}

TEST_F(Services, EffectsAreReusedLastFirstAndLeaveTheirOldParent) {
    Provide("Test/Effect", R"({"ParticleSystem": {}, "Vfx": {"shouldUsePool": true}})");
    Patch("Configs/EffectsConfig", R"({"vfxs": [{"key": "puff", "effect": "Test/Effect"}]})");
    Launch();
    VfxService& effects = Resolve<VfxService>();
    GameObject& parent = GameObject::Create("Parent");
    GameObject& first = effects.SpawnEffectToPosition("puff", {}).Host();
    GameObject& second = effects.SpawnEffectToPosition("puff", {}, &parent).Host();
    // Both are still playing, so the pool has nothing to give back and a second object is made.
    EXPECT_NE(&first, &second);

    // The first goes back by being disabled itself, the second because its parent is. The second
    // went last and so comes out first.
    first.SetActive(false);
    parent.SetActive(false);
    EXPECT_EQ(&effects.SpawnEffectToPosition("puff", {1, 2, 3}).Host(), &second);
    // It has to leave the disabled parent, or it would stay inactive in the hierarchy.
    EXPECT_TRUE(second.IsActiveInHierarchy());
    EXPECT_TRUE(Near(second.Position(), {1, 2, 3}));

    // The first is destroyed while waiting in the pool, so the next spawn must pass over it and
    // return a live effect.
    Destroy(first);
    Step();
    EXPECT_TRUE(effects.SpawnEffectToPosition("puff", {}).IsActiveAndEnabled());
    EXPECT_THROW(effects.SpawnEffectToPosition("nothing", {}), std::out_of_range);
}

TEST_F(Services, VibrationIsThrottledAndCanBeSwitchedOff) {
    PatchConfig(R"({"vibrationConfig": {"vibrationPlaces": [
        {"vibrationPlaceType": "Blobs", "hapticTypes": "LightImpact", "minDelayBetweenHaptics": 190}]}})");
    Launch();
    VibrationService& vibration = Resolve<VibrationService>();
    vibration.ContinuousVibrate(VibrationPlaceType::Blobs, 0.9f);
    // With at least 190 ms between them, a run of 0.9 s has room for five: at the start and after
    // about 0.2, 0.4, 0.6 and 0.8 s.
    StepSeconds(1.85f);
    EXPECT_EQ(TakeCalls("Play").size(), 5u);
    // About 1.05 s have passed since the last one. Looking at the milliseconds within the second
    // alone would give about 50, and this call would be held back.
    vibration.Vibrate(VibrationPlaceType::Blobs);
    EXPECT_EQ(TakeCalls("Play").size(), 1u) << "whole seconds count towards the delay too";

    vibration.ContinuousVibrate(VibrationPlaceType::Blobs, 1);
    // Switched off while the run is going. The single vibration just before keeps the run from
    // playing at once, so none is heard at all.
    GameSettingsManager::SetIsVibroEnabled(false);
    StepSeconds(1);
    EXPECT_EQ(TakeCalls("Play").size(), 0u);
}

TEST_F(Services, EveryPlaceHasAVibration) {
    Launch();
    // Hat is taken as the last place; a value after it would not be tried here.
    for (int place = 1; place <= static_cast<int>(VibrationPlaceType::Hat); ++place) {
        EXPECT_NO_THROW(Resolve<VibrationService>().Vibrate(static_cast<VibrationPlaceType>(place)));
    }
}

TEST_F(Services, ALinkActsOnceWhenItsParentIsHiddenOrDestroyed) {
    Launch();
    GameObject& hidden = GameObject::Create("Hidden");
    GameObject& destroyed = GameObject::Create("Destroyed");
    // Held through a Ref because the link destroys it and the test asks afterwards whether it is
    // alive. The glow is only disabled, so a plain reference will do.
    const Ref<GameObject> trail = GameObject::Create("Trail");
    GameObject& glow = GameObject::Create("Glow");
    LinkService::SetLink(hidden, *trail, LinkBehaviour::DestroyOnDisable);
    LinkService::SetLink(destroyed, glow, LinkBehaviour::DisableOnDisable);
    Step();
    // While both parents are active, a step must leave the linked objects alone.
    EXPECT_TRUE(trail.IsAlive() && glow.IsActiveSelf());

    hidden.SetActive(false);
    // Destroying a parent triggers a link that waits for disabling, too.
    Destroy(destroyed);
    Step();
    EXPECT_FALSE(trail.IsAlive() || glow.IsActiveSelf());
    // The link is spent after acting once. If it still looked at the dead parent, it would switch
    // the glow off again.
    glow.SetActive(true);
    Step();
    EXPECT_TRUE(glow.IsActiveSelf());
}

TEST_F(Services, ATutorialStepEndsWithTheRightFoodOrItsZoneAndIsShownOnlyOnce) {
    UseLevel(
        R"({"template": "Prefabs/Road/TutorialStep", "position": [0, 0, 10], "BoxCollider": {"size": [8, 4, 12], "center": 0},
                 "TutorialElement": {"step": 0, "type": "Blob"}},
                {"template": "Prefabs/Road/TutorialStep", "position": [0, 0, 30], "BoxCollider": {"size": [8, 4, 12], "center": 0},
                 "TutorialElement": {"step": 1, "type": "Snake"}},
                {"template": "Prefabs/Road/Food", "position": [0, 0, 10], "repeat": {"count": 2, "step": [0, 0, 20]}})",
        50);
    Patch("Test/Level", R"({"LevelController": {"isTutorialLevel": true}})");
    Launch();
    const auto shownOnTheWay = [&] {
        Hold();
        std::string shown;
        // Before and after the first food, before and after the second, then past the last zone.
        // Food ends the Blob step, so it is gone at 13. The Snake step ignores food, still shows
        // at 33 and ends only with its zone.
        for (const float z : {7.0f, 13.0f, 27.0f, 33.0f, 39.0f}) {
            EXPECT_TRUE(StepUntil([&] { return SnakeZ() > z; }));
            shown += Scenes::Find<UI::UIGamePlayPanel>()->IsCurrentTutorialStepActive() ? '+' : '-';
        }
        return shown;
    };
    EXPECT_EQ(shownOnTheWay(), "+-++-");
    // What was shown is remembered across launches, so the same road now shows nothing.
    Launch();
    EXPECT_EQ(shownOnTheWay(), "-----");
}

TEST_F(Services, AnEnemyWaitsUntilThePlayerIsNear) {
    PatchConfig(R"({"globalEnemiesConfig": {"startEnemyDistance": 10}})");
    UseLevel(R"({"name": "Way", "BezierPath": {"points": [[2, 0.1, 25], [2, 0.1, 45]]}},
                {"template": "Prefabs/Road/EnemySnake", "position": [2, 0.1, 25],
                 "SnakeEnemy": {"snakeLevel": 1, "snakeSpeed": 3}, "PathSteeringHandler": {"pathComponent": "Way"}})",
             50);
    Launch();
    const GameObject& enemy = Scenes::Find<Snake::SnakeEnemy>()->Host();
    Hold();
    // At z 10 the snake is still 15 away from the enemy at 25, more than the 10 that wake it. It
    // comes within range at 15, so by 20 the enemy must have moved on.
    ASSERT_TRUE(StepUntil([&] { return SnakeZ() > 10; }));
    EXPECT_FLOAT_EQ(enemy.Position().z, 25);
    ASSERT_TRUE(StepUntil([&] { return SnakeZ() > 20; }));
    EXPECT_GT(enemy.Position().z, 26);
}

TEST_F(Services, OnePanelIsCurrentAndAnUnknownOneShowsNothing) {
    Launch();
    ScreenService& screens = Resolve<ScreenService>();
    const UI::UIPanel& menu = *screens.CurrentPanel();
    // The flag decides whether the panel current until now is hidden: with false the menu stays
    // visible, with true the failed panel goes.
    screens.ShowPanelByType(UI::UIPanelType::LEVEL_FAILED_PANEL, false);
    const UI::UIPanel& failed = *screens.CurrentPanel();
    screens.ShowPanelByType(UI::UIPanelType::STAGE_FAILED_PANEL, true);
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_FALSE(failed.IsVisible());
    // The old panel is hidden even though there is none of the requested type to take its place.
    EXPECT_EQ(Panel(), "UNKNOWN");

    screens.ShowPopup(UI::UIPopupType::SETTINGS);
    screens.ShowPopup(UI::UIPopupType::SETTINGS);
    // The second request is only logged; hiding a popup that cannot be found is logged as an error
    // instead of throwing.
    EXPECT_EQ(log.Count("Popup SETTINGS already showing"), 1);
    screens.HidePopup(UI::UIPopupType::NEXT_LEVEL);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Cant find popup NEXT_LEVEL"));
}

TEST_F(Services, TheTouchAreaIsMadeOnceBehindEverything) {
    Launch();
    InputHandler& handler = Resolve<GameObjectsService>().InputHandler();
    EXPECT_EQ(&Resolve<GameObjectsService>().InputHandler(), &handler);
    // The first child is drawn first, so everything else in the UI lies above it and gets its
    // touches before it.
    EXPECT_EQ(&GameSceneReferences::UiRoot().Child(0), &handler.Host());
}

} // namespace
