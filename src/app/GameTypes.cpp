/*
 * Gathers the modules' registration functions into one call, which the launcher makes after
 * building the runtime and before starting the first scene.
 */
#include "app/GameTypes.h"

#include "crusher/CrusherTypes.h"
#include "device/DeviceTypes.h"
#include "framework/FrameworkTypes.h"
#include "levels/LevelsTypes.h"
#include "sdk/SdkTypes.h"
#include "snake/SnakeTypes.h"
#include "ui/UiTypes.h"

namespace App {

void RegisterGameTypes() {
    Device::RegisterDeviceTypes();
    Infrastructure::RegisterFrameworkTypes();
    TessivarSDK::RegisterSdkTypes();
    Snake::RegisterSnakeTypes();
    LevelElements::RegisterLevelsTypes();
    UI::RegisterUiTypes();
    Crusher::RegisterCrusherTypes();
}

} // namespace App
