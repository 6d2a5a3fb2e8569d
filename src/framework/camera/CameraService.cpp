/*
 * Decides when the level camera is reframed and by which config, leaving the framing itself to the
 * base class. A loaded level restores the game's config, picks up the new camera and snaps it,
 * whereas a change of the player's level blends from the present framing. An override replaces the
 * config and blends at once.
 */
#include "framework/camera/CameraService.h"

#include "engine/camera/VirtualCamera.h"
#include "framework/configs/GameConfig.h"
#include "framework/gameplay/PlayerService.h"
#include "framework/loading/LevelsMangerService.h"
#include "framework/loading/ResourcesService.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "levels/level/LevelController.h"

namespace Infrastructure {

CameraService::CameraService(PlayerService& playerService, ResourcesService& resourcesService,
                             LevelsMangerService& levelsService, ICoroutineRunnerService& coroutineRunner)
    : CameraServiceBase(coroutineRunner), _playerService(playerService), _resourcesService(resourcesService),
      _levelsService(levelsService) {}

void CameraService::Init() {
    // Comes first because the next check reads the config it sets. That check is made only here:
    // without it passing, the camera moves only on direct calls.
    ResetConfig();
    if (!_camerasConfig->ShouldAutoAdjustCamera) {
        return;
    }
    _playerService.OnPlayerLevelChanged.Add(this, &CameraService::ForceSetCameraToLevel);
    _levelsService.OnLevelLoaded.Add(this, &CameraService::OnLevelLoaded_Handler);
    _levelsService.OnLevelRemoved.Add(this, &CameraService::OnLevelRemoved_Handler);
}

void CameraService::Dispose() {
    _playerService.OnPlayerLevelChanged.Remove(this);
    _levelsService.OnLevelLoaded.Remove(this);
    _levelsService.OnLevelRemoved.Remove(this);
}

void CameraService::ForceSetCameraToLevel(int level) {
    // `level` sets the framing, while the camera belongs to whichever level is loaded.
    _levelCamera = _levelsService.CurrentLevelController()->LevelCamera();
    // Starting a blend does not stop the one before, and two would write to the same camera each
    // frame.
    _coroutineRunner.CustomStopCoroutine(_adjustCameraCoroutine);
    _adjustCameraCoroutine = StartBlendToLevel(level, Blend::Curved);
}

void CameraService::OverrideSettings(std::shared_ptr<Configs::CamerasConfig> config, int snakeLevel) {
    if (!config) {
        throw std::invalid_argument("There is no cameras config to override with");
    }
    // Set before blending, which computes its goal from this config. A null config is refused
    // earlier, so the old one stays in use.
    _camerasConfig = std::move(config);
    ForceSetCameraToLevel(snakeLevel);
}

void CameraService::ResetConfig() {
    const std::shared_ptr<Configs::CamerasConfig>& config = _resourcesService.GameConfig().CamerasConfig;
    if (!config) {
        throw std::invalid_argument("The game config has no camerasConfig");
    }
    // A copy keeps changes to the working config out of the game's own.
    _camerasConfig = ResourcesService::Copy(*config);
}

void CameraService::OnLevelLoaded_Handler() {
    ResetConfig();
    // SnapToLevel writes straight to this camera, so it must be set first.
    _levelCamera = _levelsService.CurrentLevelController()->LevelCamera();
    SnapToLevel(_resourcesService.GameConfig().SnakeConfig.DefaultLevel);
}

void CameraService::OnLevelRemoved_Handler() {
    _coroutineRunner.StopCoroutine("Coroutine_AdjustCamera");
}

} // namespace Infrastructure
