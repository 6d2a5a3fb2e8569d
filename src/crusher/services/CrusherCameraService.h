#pragma once

#include "framework/camera/CameraServiceBase.h"

namespace Crusher {
class CrusherLevelsMangerService;
}

namespace Infrastructure {

class ResourcesService;

/// Draws the camera back as the Capacity upgrade adds satellites: at once for each arena, gently for each purchase.
class CrusherCameraService final : public CameraServiceBase {
public:
    CrusherCameraService(ResourcesService& resourcesService, Crusher::CrusherLevelsMangerService& levelsService,
                         ICoroutineRunnerService& coroutineRunner)
        : CameraServiceBase(coroutineRunner), _resourcesService(resourcesService), _levelsService(levelsService) {}

    void Init() override;
    void Dispose() override;

private:
    void OnLevelLoaded_Handler();
    void OnCapacityChanged_Handler(int level);

    ResourcesService& _resourcesService;
    Crusher::CrusherLevelsMangerService& _levelsService;
};

} // namespace Infrastructure
