#pragma once

#include "engine/core/Ref.h"
#include "framework/hub/IService.h"

namespace Infrastructure {

class AdBalloonController;
class GameObjectsService;

/// The advertising balloon that would accompany a run. The placement is dormant: its SDK is never started, so the
/// service never becomes initialised and no balloon is made.
class InGameAdsService final : public IService, public Engine::Object {
public:
    explicit InGameAdsService(GameObjectsService&) {}

    void Init() override {}
    void Dispose() override {}

    bool IsInitialized() const { return _balloonController.IsAlive(); }
    void InitializeSDK() {}
    void Enable();
    void Disable();
    void ResetBalloon();

private:
    Engine::Ref<AdBalloonController> _balloonController;
};

} // namespace Infrastructure
