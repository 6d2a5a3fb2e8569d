#include "sdk/advertising/AdvertisingManager.h"

#include "device/Phone.h"
#include "engine/core/Enum.h"
#include "sdk/Tessivar.h"

namespace TessivarSDK {

using namespace Engine;

namespace {

void LogNotImplemented(AdType type) {
    Tessivar::LogError(EnumName(type) + " is not implemented!");
}

} // namespace

AdvertisingManager::AdvertisingManager() {
    for (AdvertisingControllerBase* controller : Controllers()) {
        controller->OnAdRespond.Add(this, &AdvertisingManager::OnAdRespond_Handler);
        controller->OnAdOpened.Add(this, [this](const AdReport& report) { OnAdOpened.Raise(report); });
        controller->OnAdClosed.Add(this, &AdvertisingManager::OnAdClosed_Handler);
        controller->OnAdClick.Add(this, [this](const AdReport& report) { OnAdClicked.Raise(report); });
        controller->OnAdsFullyWatch.Add(this, [this](const AdReport& report) { OnAdsFullyWatch.Raise(report); });
    }
}

std::array<AdvertisingControllerBase*, 3> AdvertisingManager::Controllers() {
    return {&_interstitialController, &_bannerController, &_rewardedVideoController};
}

AdvertisingControllerBase* AdvertisingManager::ControllerOf(AdType type) {
    switch (type) {
    case AdType::Interstitial:
        return &_interstitialController;
    case AdType::Banner:
        return &_bannerController;
    case AdType::RewardedVideo:
        return &_rewardedVideoController;
    default:
        LogNotImplemented(type);
        return nullptr;
    }
}

void AdvertisingManager::Initialize(const IAdvertisingManagerSettings& settings) {
    std::vector<Ref<IAdvertisingService>> services = settings.AdServices;
    std::erase_if(services, [](const auto& service) { return !service->IsSupportedByCurrentPlatform(); });
    _analyticsTracker = AdAnalyticsTracker(settings.AdTypeAnalyticsList);
    for (AdvertisingControllerBase* controller : Controllers()) {
        controller->Initialize(services, _analyticsTracker);
    }
    ServicesInitializer::Initialize(Services(services.begin(), services.end()));
}

bool AdvertisingManager::IsFullScreenAdShowing() const {
    return _interstitialController.IsShowing() || _rewardedVideoController.IsShowing();
}

bool AdvertisingManager::IsAdTypeAvailable(AdType type) {
    const AdvertisingControllerBase* controller = ControllerOf(type);
    return controller && !IsFullScreenAdShowing() && _lockAdReasons[type].empty() && controller->IsAvailable();
}

std::string AdvertisingManager::GetPlacementForAdType(AdType type) {
    const AdvertisingControllerBase* controller = ControllerOf(type);
    return controller ? controller->AdvertisingPlacement() : "";
}

void AdvertisingManager::TryShowAdByModule(AdType type, const std::string& placement, AdCallback callback) {
    if (type == AdType::Banner) {
        _isNeedShowBanner = true;
        _bannerController.SetAdvertisingPlacement(placement);
        UpdateBannerVisibility();
    } else if (!Device::Phone().System().IsInternetReachable()) {
        Answer(callback, AdActionResultType::NoInternet);
    } else if (!IsAdTypeAvailable(type)) {
        Answer(callback, AdActionResultType::NotAvailable);
    } else if (type == AdType::RewardedVideo) {
        _bannerController.HideBanner({});
        _rewardedVideoController.ShowVideo(placement, std::move(callback));
    } else {
        _bannerController.HideBanner({});
        _interstitialController.ShowInterstitial(placement, std::move(callback));
    }
}

void AdvertisingManager::TryHideAdByModule(AdType type, const AdCallback& callback) {
    switch (type) {
    case AdType::Banner:
        _isNeedShowBanner = false;
        _bannerController.HideBanner(callback);
        break;
    case AdType::Interstitial:
        _interstitialController.HideInterstitial(callback);
        break;
    case AdType::RewardedVideo:
        _rewardedVideoController.HideRewardedVideo(callback);
        break;
    default:
        LogNotImplemented(type);
    }
}

void AdvertisingManager::LockAd(AdType type, const std::string& reason) {
    _lockAdReasons[type].push_back(reason);
    if (type == AdType::Banner) {
        UpdateBannerVisibility();
    }
}

void AdvertisingManager::UnlockAd(AdType type, const std::string& reason) {
    std::vector<std::string>& reasons = _lockAdReasons[type];
    if (const auto found = std::ranges::find(reasons, reason); found != reasons.end()) {
        reasons.erase(found);
    }
    if (type == AdType::Banner) {
        UpdateBannerVisibility();
    }
}

void AdvertisingManager::ValidateIntegration() {
    if (AvailableServices().empty()) {
        Tessivar::LogError("Empty list of available advertising services!");
    }
    for (const Ref<IInitializable>& available : AvailableServices()) {
        auto& service = static_cast<IAdvertisingService&>(*available);
        Tessivar::LogInfo("Start validating integration for " + service.ServiceName());
        service.ValidateIntegration();
    }
}

void AdvertisingManager::UpdateBannerVisibility() {
    if (_isNeedShowBanner && IsAdTypeAvailable(AdType::Banner)) {
        _bannerController.ShowBanner({}, {});
    } else {
        _bannerController.HideBanner({});
    }
}

void AdvertisingManager::OnAdRespond_Handler(const AdReport& report) {
    if (report.type == AdType::Banner && report.result == AdActionResultType::Success) {
        UpdateBannerVisibility();
    }
    OnAdRespond.Raise(report);
}

void AdvertisingManager::OnAdClosed_Handler(const AdReport& report) {
    // A banner closes only when it is hidden here; the rule would bring it straight back under a full-screen ad.
    if (report.type != AdType::Banner && report.IsOrderlyClose()) {
        UpdateBannerVisibility();
    }
    OnAdClosed.Raise(report);
}

} // namespace TessivarSDK
