#pragma once

#include "sdk/advertising/IAdvertisingService.h"

namespace TessivarSDK {

/// The base of every ad module.
class EventAdsImplementor : public IEventAds, public Engine::Object {
protected:
    EventAdsImplementor(const IAdvertisingService& advertisingService, AdType type)
        : _advertisingService(advertisingService), _type(type) {}

    void Invoke_OnImpressionDataReceive(const std::string& network, const std::string& format, double revenue) const;
    void Invoke_OnAdRequested() const;
    void Invoke_OnAdRespond(AdActionResultType result, int code, const std::string& description,
                            const std::string& network) const;
    void Invoke_OnAdShow(AdActionResultType result, int code, const std::string& description,
                         const std::string& network) const;
    void Invoke_OnAdHide(const std::string& network, int code, const std::string& description) const;
    void Invoke_OnAdClick(const std::string& network) const;
    void Invoke_OnAdFullyWatch(const std::string& network) const;

private:
    AdReport Report(const std::string& network, AdActionResultType result = AdActionResultType::Success, int code = 0,
                    const std::string& description = {}) const;

    const IAdvertisingService& _advertisingService;
    AdType _type;
};

class InterstitialModuleImplementor : public EventAdsImplementor {
public:
    explicit InterstitialModuleImplementor(const IAdvertisingService& service)
        : EventAdsImplementor(service, AdType::Interstitial) {}

    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
};

class RewardedVideoModuleImplementor : public EventAdsImplementor {
public:
    explicit RewardedVideoModuleImplementor(const IAdvertisingService& service)
        : EventAdsImplementor(service, AdType::RewardedVideo) {}

    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo(const std::string& placement) = 0;
};

class BannerModuleImplementor : public EventAdsImplementor {
public:
    explicit BannerModuleImplementor(const IAdvertisingService& service)
        : EventAdsImplementor(service, AdType::Banner) {}

    virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
};

} // namespace TessivarSDK
