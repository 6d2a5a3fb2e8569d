#pragma once

#include "sdk/advertising/AdvertisingController.h"
#include "sdk/advertising/IAdvertisingManager.h"
#include "sdk/analytics/AdAnalyticsTracker.h"

#include <map>

namespace TessivarSDK {

/// Owns a controller for each kind of ad, and adds the rules that span the kinds.
class AdvertisingManager final : public IAdvertisingManager, public ServicesInitializer {
public:
    AdvertisingManager();

    void Initialize(const IAdvertisingManagerSettings& settings) override;
    bool IsAdTypeAvailable(AdType type) override;
    std::string GetPlacementForAdType(AdType type) override;
    void TryShowAdByModule(AdType type, const std::string& placement, AdCallback callback) override;
    void TryHideAdByModule(AdType type, const AdCallback& callback) override;
    void LockAd(AdType type, const std::string& reason) override;
    void UnlockAd(AdType type, const std::string& reason) override;
    void ValidateIntegration() override;
    bool IsFullScreenAdShowing() const override;

    /// Null unless a service of this class has come up.
    template <class T>
    T* GetService() const {
        for (IInitializable* service : AvailableServices()) {
            if (T* match = dynamic_cast<T*>(service)) {
                return match;
            }
        }
        return nullptr;
    }

private:
    std::array<AdvertisingControllerBase*, 3> Controllers();
    /// Logs an error and returns null for anything but the three kinds.
    AdvertisingControllerBase* ControllerOf(AdType type);
    void UpdateBannerVisibility();
    void OnAdRespond_Handler(const AdReport& report);
    void OnAdClosed_Handler(const AdReport& report);

    AdAnalyticsTracker _analyticsTracker;
    InterstitialController _interstitialController;
    BannerController _bannerController;
    RewardedVideoController _rewardedVideoController;
    std::map<AdType, std::vector<std::string>> _lockAdReasons;
    bool _isNeedShowBanner = false;
};

} // namespace TessivarSDK
