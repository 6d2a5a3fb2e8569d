/*
 * Hands the framework's classes to the engine's type registry, in one call per group: configs,
 * startup with data and input, routines, camera and scene helpers, and development tools. The list
 * is kept by hand, so a new class that content is to name must be added to it.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/Types.h"
#include "framework/camera/LockCameraInBorders.h"
#include "framework/camera/TargetFollower.h"
#include "framework/configs/CounterNProgressBarConfig.h"
#include "framework/configs/EffectsConfig.h"
#include "framework/configs/GameConfig.h"
#include "framework/configs/ScreensConfig.h"
#include "framework/configs/StyleConfig.h"
#include "framework/configs/UpgradesConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/dev/CreativeCameraTools.h"
#include "framework/dev/CustomFpsCounter.h"
#include "framework/dev/DevContent.h"
#include "framework/dev/NavDebug.h"
#include "framework/dev/SettingsCanvas.h"
#include "framework/dev/UICheatPanel.h"
#include "framework/helpers/ClippingPlane.h"
#include "framework/helpers/CollisionHandler.h"
#include "framework/helpers/MaskObject.h"
#include "framework/helpers/OpenURLButton.h"
#include "framework/input/InputHandler.h"
#include "framework/routines/AddressableCoroutineService.h"
#include "framework/routines/LoadingIcon.h"
#include "framework/startup/GameBootstrapper.h"
#include "framework/startup/GameSceneReferences.h"

namespace Infrastructure {

// The using lines stay inside the function, so the short names do not spread over the namespace.
void RegisterFrameworkTypes() {
    using namespace Configs;
    using Engine::Types::Add;

    // LevelsConfig and CamerasConfig are not included by name above; they arrive through the other
    // headers.
    Add<GameConfig, LevelsConfig, CamerasConfig, StyleConfig, UpgradesConfig, EffectsConfig, ScreensConfig,
        CounterNProgressBarConfig>();
    Add<GameBootstrapper, GameSceneReferences, TinyPlayerData, InputHandler>();
    Add<CoroutineRunnerService, AddressableCoroutineService, LoadingIcon>();
    Add<TargetFollower, LockCameraInBorders, CollisionHandler, MaskObject, ClippingPlane, OpenURLButton>();
    // Added without any condition, so content that holds these tools can be read wherever this
    // function is called.
    Add<UICheatPanel, SettingsCanvas, DevContent, CreativeCameraTools, CustomFpsCounter, NavDebug>();
}

} // namespace Infrastructure
