#pragma once

#include "framework/camera/CameraServiceBase.h"

namespace Infrastructure {

class LevelsMangerService;
class PlayerService;
class ResourcesService;

/// Keeps the runner's camera framed for the snake's level.
class CameraService final : public CameraServiceBase {
public:
    CameraService(PlayerService& playerService, ResourcesService& resourcesService, LevelsMangerService& levelsService,
                  ICoroutineRunnerService& coroutineRunner);

    void Init() override;
    void Dispose() override;

    /// Blends to the framing of `level`.
    void ForceSetCameraToLevel(int level);
    /// Frames by `config` until the next level is loaded.
    void OverrideSettings(std::shared_ptr<Configs::CamerasConfig> config, int snakeLevel);

private:
    void ResetConfig();
    void OnLevelLoaded_Handler();
    void OnLevelRemoved_Handler();

    PlayerService& _playerService;
    ResourcesService& _resourcesService;
    LevelsMangerService& _levelsService;
    Engine::RoutineHandle _adjustCameraCoroutine;
};

} // namespace Infrastructure
