#pragma once

#include "sdk/advertising/AdReport.h"
#include "sdk/advertising/ServicesInitializer.h"

namespace TessivarSDK {

/// What an ad module tells of its kind of ad.
class IEventAds {
public:
    virtual ~IEventAds() = default;

    Engine::Event<const AdReport&> OnImpressionDataReceive;
    Engine::Event<const AdReport&> OnAdRequested;
    /// A load has ended.
    Engine::Event<const AdReport&> OnAdRespond;
    /// An ad has appeared, or has failed to.
    Engine::Event<const AdReport&> OnAdOpened;
    Engine::Event<const AdReport&> OnAdClosed;
    Engine::Event<const AdReport&> OnAdClick;
    Engine::Event<const AdReport&> OnAdsFullyWatch;
};

/// A source of ads, with a module for each kind that it serves.
class IAdvertisingService : public IInitializable {
public:
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    virtual std::string ServiceName() const = 0;
    virtual const std::vector<std::unique_ptr<IEventAds>>& SupportedAdsModules() const = 0;
    virtual void ValidateIntegration() = 0;
};

} // namespace TessivarSDK
