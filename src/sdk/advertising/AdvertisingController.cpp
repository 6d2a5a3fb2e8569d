/*
 * Picks a module for a show request and relays what the modules report to the log, the analytics
 * tracker and the listeners. Modules arrive late: Initialize waits for the services, and one that
 * comes up hands over its first module of the right kind. A full-screen request stores its
 * callback, placement and showing flag before the module is asked, and a failed opening or a close
 * then ends it. The banner has its own path, because code can hide it and its request ends once it
 * appears.
 */
#include "sdk/advertising/AdvertisingController.h"

#include "engine/core/Enum.h"
#include "sdk/Tessivar.h"
#include "sdk/analytics/AdAnalyticsTracker.h"

#include <fmt/core.h>

namespace TessivarSDK {

using namespace Engine;

namespace {

void LogReport(const AdReport& report, std::string_view event, std::string_view details) {
    Tessivar::LogInfo(
        fmt::format("On {} {}: AdType = {}{}", report.serviceName, event, EnumName(report.type), details));
}

// An error code is logged only along with a description. The text ends in a separator, so that a
// caller can add the placement to it.
std::string Outcome(const AdReport& report) {
    std::string text = fmt::format("; AdNetworkName = {}; Result = {}; ", report.network, EnumName(report.result));
    if (!report.errorDescription.empty()) {
        text += fmt::format("Error Code: {}; Error: {}; ", report.errorCode, report.errorDescription);
    }
    return text;
}

std::string Whereabouts(const AdReport& report) {
    return fmt::format("; AdNetworkName = {}; Placement {}", report.network, report.placement);
}

} // namespace

void Answer(const AdCallback& callback, AdActionResultType result) {
    if (callback) {
        callback(result);
    }
}

void AdvertisingControllerBase::Initialize(const std::vector<Ref<IAdvertisingService>>& services,
                                           AdAnalyticsTracker& tracker) {
    _analyticsTracker = &tracker;
    for (const Ref<IAdvertisingService>& service : services) {
        service->OnServiceInitialized.Add(this, [this, service](IInitializable&, InitializationStatus status) {
            // After a failure the listener stays, so a later success of the same service is still
            // taken up.
            if (status != InitializationStatus::Failed) {
                service->OnServiceInitialized.Remove(this);
                OnServiceInitialized(*service);
            }
        });
    }
}

void AdvertisingControllerBase::OnServiceInitialized(const IAdvertisingService& service) {
    // A service gives at most one module. TryAddModule turns down a module of another kind, and a
    // service without a fitting one adds nothing.
    for (const auto& module : service.SupportedAdsModules()) {
        if (TryAddModule(service, *module)) {
            Subscribe(*module);
            return;
        }
    }
}

void AdvertisingControllerBase::Subscribe(IEventAds& module) {
    const auto listen = [this](Event<const AdReport&>& event, auto handler) {
        // Taken by value, so the placement goes on a copy and the module's own report stays as it
        // was.
        event.Add(this, [this, handler](AdReport report) {
            report.placement = _placement;
            (this->*handler)(report);
        });
    };
    listen(module.OnAdRequested, &AdvertisingControllerBase::OnAdRequested_Handler);
    listen(module.OnAdRespond, &AdvertisingControllerBase::OnAdRespond_Handler);
    listen(module.OnAdOpened, &AdvertisingControllerBase::OnAdOpened_Handler);
    listen(module.OnAdClosed, &AdvertisingControllerBase::OnAdClosed_Handler);
    listen(module.OnAdClick, &AdvertisingControllerBase::OnAdClick_Handler);
    listen(module.OnAdsFullyWatch, &AdvertisingControllerBase::OnAdsFullyWatch_Handler);
    listen(module.OnImpressionDataReceive, &AdvertisingControllerBase::OnImpressionDataReceive_Handler);
}

void AdvertisingControllerBase::OnAdRequested_Handler(const AdReport& report) {
    LogReport(report, "AdRequested", "");
    _analyticsTracker->TrackRequested(report);
    OnAdRequested.Raise(report);
}

void AdvertisingControllerBase::OnAdRespond_Handler(const AdReport& report) {
    LogReport(report, "AdRespond", Outcome(report));
    _analyticsTracker->TrackRespond(report);
    OnAdRespond.Raise(report);
}

void AdvertisingControllerBase::OnAdOpened_Handler(const AdReport& report) {
    LogReport(report, "AdOpened", fmt::format("{}Placement {}; ", Outcome(report), report.placement));
    _analyticsTracker->TrackOpened(report);
    // An opened report may carry a failure. For an interstitial, Error ends the request here,
    // while Success leaves the flag and the callback for the close. A banner that opens with
    // Success is answered now and still counts as showing.
    const bool hasFailed = report.result == AdActionResultType::Error;
    if (hasFailed) {
        _isShowing = false;
    }
    // A banner's request ends when it appears, a full-screen ad's when it is gone.
    if (hasFailed || report.type == AdType::Banner) {
        Answer(std::exchange(_advertisingHideCallback, nullptr), report.result);
    }
    OnAdOpened.Raise(report);
}

void AdvertisingControllerBase::OnAdClosed_Handler(const AdReport& report) {
    LogReport(report, "AdClosed", fmt::format("{}Placement: {}", Outcome(report), report.placement));
    _analyticsTracker->TrackClosed(report);
    // Cleared before the listeners and the callback run, as either may ask for the next ad, which
    // BeginFullScreenAd refuses while this is set.
    _isShowing = false;
    // Taken first, as a listener may make the next request.
    const AdCallback callback = std::exchange(_advertisingHideCallback, nullptr);
    OnAdClosed.Raise(report);
    Answer(callback, report.result);
}

void AdvertisingControllerBase::OnAdClick_Handler(const AdReport& report) {
    LogReport(report, "AdClick", Whereabouts(report));
    _analyticsTracker->TrackClicked(report);
    OnAdClick.Raise(report);
}

void AdvertisingControllerBase::OnAdsFullyWatch_Handler(const AdReport& report) {
    LogReport(report, "Ads Fully Watched", Whereabouts(report));
    _analyticsTracker->TrackFullyWatched(report);
    OnAdsFullyWatch.Raise(report);
}

// Goes to the log and the tracker only, as the controller has no event for impressions.
void AdvertisingControllerBase::OnImpressionDataReceive_Handler(const AdReport& report) {
    LogReport(report, "ImpressionDataReceive",
              fmt::format("; AdNetworkName = {}; AdFormatName = {}", report.network, report.adFormatName));
    _analyticsTracker->TrackImpression(report);
}

bool AdvertisingControllerBase::BeginFullScreenAd(const std::string& placement, AdCallback callback) {
    // A refusal leaves the stored callback and placement alone, since they may belong to the ad
    // that is showing. The new callback hears NotAvailable before this returns.
    if (_isShowing || !IsAvailable()) {
        Answer(callback, AdActionResultType::NotAvailable);
        return false;
    }
    _advertisingHideCallback = std::move(callback);
    _placement = placement;
    _isShowing = true;
    return true;
}

void AdvertisingControllerBase::RefuseToHide(const AdCallback& callback, const char* message) {
    _isShowing = false;
    // The callback hears Error before the exception leaves, so the caller gets both.
    Answer(callback, AdActionResultType::Error);
    throw std::logic_error(message);
}

void InterstitialController::ShowInterstitial(const std::string& placement, AdCallback callback) {
    if (BeginFullScreenAd(placement, std::move(callback))) {
        // There is a module to call, since BeginFullScreenAd has just found one with an ad. Among
        // several, the one whose service came up first wins.
        FirstWithAd()->ShowInterstitial(placement);
    }
}

void InterstitialController::HideInterstitial(const AdCallback& callback) {
    RefuseToHide(callback, "HideInterstitial method for IInterstitial not implemented");
}

void RewardedVideoController::ShowVideo(const std::string& placement, AdCallback callback) {
    if (BeginFullScreenAd(placement, std::move(callback))) {
        FirstWithAd()->ShowVideo(placement);
    }
}

void RewardedVideoController::HideRewardedVideo(const AdCallback& callback) {
    RefuseToHide(callback, "HideRewardedVideo method for IRewardedVideo not implemented");
}

void BannerController::ShowBanner(const std::string& placement, AdCallback callback) {
    // Kept even if no banner is shown now, so later reports carry it.
    if (!placement.empty()) {
        SetAdvertisingPlacement(placement);
    }
    if (_isShowing || !IsAvailable()) {
        // A banner that is already up counts as success and stays as it is.
        Answer(callback, _isShowing ? AdActionResultType::Success : AdActionResultType::NotAvailable);
        return;
    }
    _advertisingHideCallback = std::move(callback);
    _activeModule = FirstWithAd();
    _isShowing = true;
    _activeModule->ShowBanner(AdvertisingPlacement());
}

void BannerController::HideBanner(const AdCallback& callback) {
    if (_isShowing && !_activeModule) {
        Answer(callback, AdActionResultType::Error);
        Tessivar::LogWarning("No active banner showing");
        return;
    }
    // Both members are cleared before the module is called, so a close report raised within that
    // call finds no banner showing. With none up, hiding still succeeds.
    if (std::exchange(_isShowing, false)) {
        std::exchange(_activeModule, nullptr)->HideBanner();
    }
    Answer(callback, AdActionResultType::Success);
}

} // namespace TessivarSDK
