/*
 * Fits the camera to the level of the Capacity upgrade. It snaps when an arena has loaded and
 * blends when the level changes during play. Both depend on ShouldAutoAdjustCamera, which is read
 * in Init: with it off, neither event is subscribed to.
 */
#include "crusher/services/CrusherCameraService.h"

#include "crusher/configs/CrusherUpgradesConfig.h"
#include "crusher/level/CrusherLevelController.h"
#include "crusher/services/CrusherLevelsMangerService.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/configs/CamerasConfig.h"
#include "framework/configs/GameConfig.h"
#include "framework/loading/ResourcesService.h"

using Configs::CrusherUpgradesConfig;

namespace Infrastructure {

void CrusherCameraService::Init() {
    _camerasConfig = _resourcesService.GameConfig().CrusherCamerasConfig;
    if (_camerasConfig->ShouldAutoAdjustCamera) {
        CrusherUpgradesConfig::GetSetting(CrusherUpgrades::Capacity)
            .OnLevelChanged.Add(this, &CrusherCameraService::OnCapacityChanged_Handler);
        _levelsService.OnLevelLoaded.Add(this, &CrusherCameraService::OnLevelLoaded_Handler);
    }
}

void CrusherCameraService::Dispose() {
    CrusherUpgradesConfig::GetSetting(CrusherUpgrades::Capacity).OnLevelChanged.Remove(this);
    _levelsService.OnLevelLoaded.Remove(this);
}

void CrusherCameraService::OnLevelLoaded_Handler() {
    // Set before the snap, so that the snap works with the camera of the level just loaded.
    _levelCamera = _levelsService.CurrentLevelController()->LevelCamera();
    // The load event carries no upgrade level, so the current one is read from the setting; the
    // handler below is given its level instead.
    SnapToLevel(CrusherUpgradesConfig::GetSetting(CrusherUpgrades::Capacity).CurrentLevel());
}

void CrusherCameraService::OnCapacityChanged_Handler(int level) {
    StartBlendToLevel(level, Blend::Linear);
}

} // namespace Infrastructure
