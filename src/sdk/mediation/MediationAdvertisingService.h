#pragma once

#include "engine/scene/Component.h"
#include "sdk/advertising/IAdvertisingService.h"

namespace TessivarSDK {

struct AdvertisingSettings;
struct MediationSettings;
struct Settings;

/// The advertising service over the mediation SDK. Its object outlives the scenes and runs its modules' retries.
class MediationAdvertisingService final : public Engine::Component, public IAdvertisingService {
public:
    /// Builds a module for each enabled kind of ad. `mediation` must outlive the service.
    void SetUpNecessaryParameters(const AdvertisingSettings& advertising, const MediationSettings& mediation);

    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override;
    const std::vector<std::unique_ptr<IEventAds>>& SupportedAdsModules() const override { return _modules; }
    void PreInitialize() override { _isInitialized = false; }
    void Initialize() override;
    void ValidateIntegration() override;

private:
    void OnCreate() override { Host().KeepAcrossScenes(); }
    void OnApplicationPause(bool isPaused) override;

    void OnInitializationCompleted_Handler();

    std::vector<std::unique_ptr<IEventAds>> _modules;
    bool _isInitialized = false;
};

class MediationAdvertisingConfiguration {
public:
    /// Makes the service and adds it to `activeServices`, if the settings enable it. Calls no SDK yet.
    static void Configure(const Settings& settings, std::vector<Engine::Ref<IAdvertisingService>>& activeServices);
};

} // namespace TessivarSDK
