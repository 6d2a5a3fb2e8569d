/*
 * Switches on hidden developer tools, taps their buttons, drags a slider and sends a camera key in
 * a launched game, then checks the effect on coins, configs, level and live camera. Each test lays
 * down its level or config patch first, then launches, and only after that touches the tools.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "framework/configs/GameConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "framework/startup/GameSceneReferences.h"
#include "support/GameTest.h"

namespace {

using namespace Engine;
using namespace Infrastructure;
using DeveloperTools = Testing::GameTest;

TEST_F(DeveloperTools, AreHiddenUntilSwitchedOnAndLeaveTheGamePlayable) {
    UseLevel();
    Launch();
    EXPECT_FALSE(Game().CanPress("GetMoney"));
    // The tools start inactive, which is why GetMoney cannot be pressed above; the taps below need
    // them active.
    GameSceneReferences::UiRoot().Find("DeveloperTools")->SetActive(true);
    // The rate is shown as a whole number, so 41.6 has to appear as "42".
    Application::SetPictureRate(41.6f);

    Tap("GetMoney");
    EXPECT_EQ(TinyPlayerData::Coins(), 2500);
    EXPECT_THAT(Game().Texts(), testing::Contains("42"));

    Tap("SteerMore");
    // The asset is loaded afresh for comparison, so the 0.1 must have gone to the game's own copy.
    // Were both the same object, the two sides could never differ.
    EXPECT_FLOAT_EQ(Resolve<ResourcesService>().GameConfig().MovementConfig.TorqueSpeed,
                    Assets::Load<Configs::GameConfig>("Configs/GameConfig")->MovementConfig.TorqueSpeed + 0.1f);

    Hold();
    Tap("ResetLevel");
    Hold();
    StepSeconds(1);
    EXPECT_GT(State()["snake"]["position"].Items().at(2).AsNumber(), 5);
    Tap("WinLevel");
    EXPECT_EQ(Panel(), "LEVEL_COMPLETE_PANEL");
}

TEST_F(DeveloperTools, ASliderTunesOnlyItsOwnValue) {
    UseLevel();
    Launch();
    Instantiate(Assets::Load<Prefab>("Prefabs/Dev/ArenaTools"), &GameSceneReferences::UiRoot());
    // A reference follows the live value while the copy below keeps the old one.
    const Configs::CrusherMovementConfig& config = Resolve<ResourcesService>().GameConfig().CrusherMovementConfig;
    const Configs::CrusherMovementConfig before = config;
    Tap("SwapTuning");

    // The press lands on the slider's own position, where the multiplier must read 2.
    const Vector3 middle = GameSceneReferences::UiRoot().Find("PlayerSpeed")->Position();
    Run(fmt::format("down {} {}", middle.x, middle.y));
    Step();
    EXPECT_NEAR(config.CrusherSpeedMultiplier, 2, 0.01f);
    EXPECT_EQ(config.SatelliteRotateSpeed, before.SatelliteRotateSpeed);
}

TEST_F(DeveloperTools, TheRecordingLevelSwitchesCamerasByKeyAndByTrigger) {
    PatchConfig(R"({"isDebugMode": true})");
    Launch();
    const auto liveCamera = [] { return GameSceneReferences::CameraBrain().ActiveVirtualCamera()->Host().Name(); };
    Input::QueueKey(Key::Digit3);
    Step(2);
    EXPECT_EQ(liveCamera(), "TopCamera");

    Hold();
    // No key is sent here: the run itself has to bring about the switch.
    EXPECT_TRUE(StepUntil([&] { return liveCamera() == "SideCamera"; }, 600));
    EXPECT_NE(GameSceneReferences::CameraBrain().ActiveVirtualCamera()->Follow(), nullptr);
}

} // namespace
