#pragma once

#include "engine/core/Routine.h"
#include "sdk/advertising/EventAdsImplementor.h"

namespace Device {
struct FullScreenAdEvents;
}

namespace Engine {
class Component;
}

namespace TessivarSDK {

class MediationAdvertisingService;
struct MediationSettings;

class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;

    virtual void Initialize() = 0;
};

/// What the three modules share. `Kind` is the base class for the module's kind of ad.
template <class Kind>
class MediationModule : public Kind, public IAdsInitializer {
public:
    MediationModule(MediationAdvertisingService& service, const MediationSettings& settings);

protected:
    /// Listens to the unit's impressions and starts the mediation SDK for it.
    void InitializeAdUnit(const char* adUnitName);
    void ForwardShowEvents(Device::FullScreenAdEvents& events);
    /// In place of the one that is pending, if any.
    void ScheduleReload(float delay, Engine::Action load);
    void CancelReload() const { _loadCoroutine.Stop(); }

    const MediationSettings& _settings;

private:
    Engine::Routine CallMethodWithDelay(float delay, Engine::Action method);

    Engine::Component& _controllingComponent;
    Engine::RoutineHandle _loadCoroutine;
};

class MediationRewardedVideoModule final : public MediationModule<RewardedVideoModuleImplementor> {
public:
    using MediationModule::MediationModule;

    void Initialize() override;
    bool IsVideoAvailable() const override;
    void ShowVideo(const std::string& placement) override;

private:
    bool _isRewardedVideoAvailable = false;
};

/// Keeps an interstitial loaded.
class MediationInterstitialModule final : public MediationModule<InterstitialModuleImplementor> {
public:
    /// Seconds from a failure to the next load.
    static constexpr float InterstitialReloadTime = 5.0f;

    using MediationModule::MediationModule;

    void Initialize() override;
    bool IsInterstitialAvailable() const override;
    void ShowInterstitial(const std::string& placement) override;

private:
    void Load();

    bool _isInterstitialAvailable = false;
};

/// Loads the banner at its first show; from then on it is only displayed and hidden.
class MediationBannerModule final : public MediationModule<BannerModuleImplementor> {
public:
    /// Seconds from a failure to the next load.
    static constexpr float BannerReloadTime = 5.0f;

    using MediationModule::MediationModule;

    void Initialize() override;
    bool IsBannerAvailable() const override { return _isBannerAvailable; }
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;

private:
    void Load();

    std::string _currentBannerPlacement;
    std::string _bannerAdNetworkName;
    bool _isBannerAvailable = false;
    bool _isBannerLoaded = false;
};

} // namespace TessivarSDK
