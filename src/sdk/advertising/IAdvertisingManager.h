#pragma once

#include "sdk/advertising/IAdvertisingService.h"

namespace TessivarSDK {

class IAdTypeAnalytics;

struct AdvertisingManagerSettings {
    std::vector<Engine::Ref<IAdvertisingService>> AdServices;
    std::vector<std::shared_ptr<IAdTypeAnalytics>> AdTypeAnalyticsList;
};

/// What a manager reads its services and analytics from.
using IAdvertisingManagerSettings = AdvertisingManagerSettings;

/// All kinds of ad, as the facade sees them.
class IAdvertisingManager {
public:
    virtual ~IAdvertisingManager() = default;

    virtual void Initialize(const IAdvertisingManagerSettings& settings) = 0;
    /// Nothing is while a full-screen ad is showing.
    virtual bool IsAdTypeAvailable(AdType type) = 0;
    virtual std::string GetPlacementForAdType(AdType type) = 0;
    /// For a full-screen ad, `callback` hears of a refusal at once, and otherwise of the failure or the close.
    virtual void TryShowAdByModule(AdType type, const std::string& placement, AdCallback callback) = 0;
    /// Throws for a full-screen ad.
    virtual void TryHideAdByModule(AdType type, const AdCallback& callback) = 0;
    /// A kind is unavailable until each of its locks has been undone.
    virtual void LockAd(AdType type, const std::string& reason) = 0;
    virtual void UnlockAd(AdType type, const std::string& reason) = 0;
    virtual void ValidateIntegration() = 0;
    virtual bool IsFullScreenAdShowing() const = 0;

    Engine::Event<const AdReport&> OnAdRespond;
    Engine::Event<const AdReport&> OnAdOpened;
    Engine::Event<const AdReport&> OnAdClosed;
    Engine::Event<const AdReport&> OnAdClicked;
    Engine::Event<const AdReport&> OnAdsFullyWatch;
};

} // namespace TessivarSDK
