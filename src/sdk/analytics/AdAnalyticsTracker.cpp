#include "sdk/analytics/AdAnalyticsTracker.h"

#include "sdk/analytics/AdTypeAnalytics.h"

namespace TessivarSDK {

namespace {

constexpr std::pair<std::string_view, AdType> AdUnitNameToAdType[] = {
    {"None", AdType::None},
    {BannerAdTypeName, AdType::Banner},
    {InterstitialAdTypeName, AdType::Interstitial},
    {RewardedVideoAdTypeName, AdType::RewardedVideo},
};

} // namespace

AdAnalyticsTracker::AdAnalyticsTracker(const std::vector<std::shared_ptr<IAdTypeAnalytics>>& analyticsList) {
    for (const auto& analytics : analyticsList) {
        for (const auto& [name, type] : AdUnitNameToAdType) {
            if (analytics->AdTypeName() == name) {
                _adTypeAnalyticsMap[type] = analytics;
            }
        }
    }
}

void AdAnalyticsTracker::Notify(void (IAdTypeAnalytics::*notify)(const AdReport&), const AdReport& report) const {
    if (const auto found = _adTypeAnalyticsMap.find(report.type); found != _adTypeAnalyticsMap.end()) {
        std::invoke(notify, found->second, report);
    }
}

void AdAnalyticsTracker::TrackRequested(const AdReport& report) const {
    Notify(&IAdTypeAnalytics::NotifyAdRequested, report);
}

void AdAnalyticsTracker::TrackRespond(const AdReport& report) const {
    if (report.result == AdActionResultType::Success) {
        Notify(&IAdTypeAnalytics::NotifyAdLoaded, report);
    }
}

void AdAnalyticsTracker::TrackOpened(const AdReport& report) const {
    if (report.result == AdActionResultType::Success) {
        Notify(&IAdTypeAnalytics::NotifyAdOpened, report);
    } else if (report.result != AdActionResultType::Skip) {
        Notify(&IAdTypeAnalytics::NotifyAdShowFailed, report);
    }
}

void AdAnalyticsTracker::TrackClosed(const AdReport& report) const {
    if (report.result == AdActionResultType::Success) {
        Notify(&IAdTypeAnalytics::NotifyAdClosed, report);
    }
}

void AdAnalyticsTracker::TrackFullyWatched(const AdReport& report) const {
    Notify(&IAdTypeAnalytics::NotifyAdSucceeded, report);
}

void AdAnalyticsTracker::TrackClicked(const AdReport& report) const {
    Notify(&IAdTypeAnalytics::NotifyAdClicked, report);
}

void AdAnalyticsTracker::TrackImpression(const AdReport& report) const {
    Notify(&IAdTypeAnalytics::NotifyImpressionDataReady, report);
}

} // namespace TessivarSDK
