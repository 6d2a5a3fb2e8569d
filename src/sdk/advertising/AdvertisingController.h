#pragma once

#include "sdk/advertising/EventAdsImplementor.h"

namespace TessivarSDK {

class AdAnalyticsTracker;

/// Looks after one kind of ad: it knows whether one is showing, and logs, tracks and passes on what its modules tell.
class AdvertisingControllerBase : public Engine::Object {
public:
    /// A service's module is taken up once the service has come up.
    void Initialize(const std::vector<Engine::Ref<IAdvertisingService>>& services, AdAnalyticsTracker& tracker);

    virtual bool IsAvailable() const = 0;
    bool IsShowing() const { return _isShowing; }
    const std::string& AdvertisingPlacement() const { return _placement; }
    void SetAdvertisingPlacement(const std::string& placement) { _placement = placement; }

    Engine::Event<const AdReport&> OnAdRequested;
    Engine::Event<const AdReport&> OnAdRespond;
    Engine::Event<const AdReport&> OnAdOpened;
    Engine::Event<const AdReport&> OnAdClosed;
    Engine::Event<const AdReport&> OnAdClick;
    Engine::Event<const AdReport&> OnAdsFullyWatch;

protected:
    /// Whether a full-screen ad is to be shown now. If not, `callback` has been told.
    bool BeginFullScreenAd(const std::string& placement, AdCallback callback);
    [[noreturn]] void RefuseToHide(const AdCallback& callback, const char* message);

    AdCallback _advertisingHideCallback;
    bool _isShowing = false;

private:
    /// Keeps the module if it is of this controller's kind.
    virtual bool TryAddModule(const IAdvertisingService& service, IEventAds& module) = 0;

    void OnServiceInitialized(const IAdvertisingService& service);
    void Subscribe(IEventAds& module);
    void OnAdRequested_Handler(const AdReport& report);
    void OnAdRespond_Handler(const AdReport& report);
    void OnAdOpened_Handler(const AdReport& report);
    void OnAdClosed_Handler(const AdReport& report);
    void OnAdClick_Handler(const AdReport& report);
    void OnAdsFullyWatch_Handler(const AdReport& report);
    void OnImpressionDataReceive_Handler(const AdReport& report);

    AdAnalyticsTracker* _analyticsTracker = nullptr;
    std::string _placement;
};

/// A service that has come up, and its module for one kind of ad.
template <class Module>
struct AdvertisingServiceInfo {
    const IAdvertisingService* service = nullptr;
    Engine::Ref<Module> module;
};

template <class Module, bool (Module::*HasAd)() const>
class AdvertisingController : public AdvertisingControllerBase {
public:
    bool IsAvailable() const override { return FirstWithAd() != nullptr; }

protected:
    Module* FirstWithAd() const {
        for (const AdvertisingServiceInfo<Module>& info : _advertisingServiceInfos) {
            Module* module = info.module;
            if (module && (module->*HasAd)()) {
                return module;
            }
        }
        return nullptr;
    }

private:
    bool TryAddModule(const IAdvertisingService& service, IEventAds& module) override {
        auto* ofThisKind = dynamic_cast<Module*>(&module);
        if (ofThisKind) {
            _advertisingServiceInfos.push_back({&service, ofThisKind});
        }
        return ofThisKind != nullptr;
    }

    std::vector<AdvertisingServiceInfo<Module>> _advertisingServiceInfos;
};

class InterstitialController final
    : public AdvertisingController<InterstitialModuleImplementor,
                                   &InterstitialModuleImplementor::IsInterstitialAvailable> {
public:
    void ShowInterstitial(const std::string& placement, AdCallback callback);
    /// Throws: only the player closes a full-screen ad.
    void HideInterstitial(const AdCallback& callback);
};

class RewardedVideoController final
    : public AdvertisingController<RewardedVideoModuleImplementor, &RewardedVideoModuleImplementor::IsVideoAvailable> {
public:
    void ShowVideo(const std::string& placement, AdCallback callback);
    /// Throws: only the player closes a full-screen ad.
    void HideRewardedVideo(const AdCallback& callback);
};

class BannerController final
    : public AdvertisingController<BannerModuleImplementor, &BannerModuleImplementor::IsBannerAvailable> {
public:
    /// An empty placement keeps the last one.
    void ShowBanner(const std::string& placement, AdCallback callback);
    void HideBanner(const AdCallback& callback);

private:
    Engine::Ref<BannerModuleImplementor> _activeModule;
};

/// Calls `callback` unless it is empty.
void Answer(const AdCallback& callback, AdActionResultType result);

} // namespace TessivarSDK
