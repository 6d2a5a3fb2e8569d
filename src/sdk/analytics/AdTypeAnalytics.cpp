#include "sdk/analytics/AdTypeAnalytics.h"

#include "engine/storage/Prefs.h"
#include "sdk/analytics/EventNames.h"
#include "sdk/analytics/MetricsEvents.h"
#include "sdk/analytics/MilestoneEvents.h"

#include <limits>

namespace TessivarSDK {

using namespace Engine;
using namespace EventNames;

namespace {

/// Returns the new count.
int CountWatched(const char* key) {
    const int count = std::clamp(Prefs::GetInt(key), 0, std::numeric_limits<int>::max() - 1) + 1;
    Prefs::SetInt(key, count);
    Prefs::Save();
    return count;
}

void Send(const char* name, const AdReport& report) {
    MetricsEvents::NotifyAd(name, report.placement, report.network);
}

void SendFailure(const char* name, const AdReport& report) {
    MetricsEvents::NotifyAdFailed(name, report.placement, report.network, report.errorCode, report.errorDescription);
}

} // namespace

void IAdTypeAnalytics::NotifyImpressionDataReady(const AdReport& report) {
    RemoteAnalyticsEvents::NotifyImpression(report, AdTypeName());
}

void InterstitialAnalyticsImplementor::NotifyAdOpened(const AdReport& report) {
    Send(INTERSTITIAL_START, report);
}

void InterstitialAnalyticsImplementor::NotifyAdShowFailed(const AdReport& report) {
    SendFailure(INTERSTITIAL_FAIL, report);
}

void InterstitialAnalyticsImplementor::NotifyAdSucceeded(const AdReport& report) {
    const int count = CountWatched(InterstitialWatchedCount);
    AttributionEvents::InterstitialAdSucceeded(count);
    RemoteAnalyticsEvents::InterstitialAdSucceeded(count);
    Send(INTERSTITIAL_COMPLETED, report);
}

void InterstitialAnalyticsImplementor::NotifyAdClosed(const AdReport& report) {
    Send(INTERSTITIAL_CLOSED, report);
}

void InterstitialAnalyticsImplementor::NotifyImpressionDataReady(const AdReport& report) {
    IAdTypeAnalytics::NotifyImpressionDataReady(report);
    Send(INTERSTITIAL_PAY, report);
}

void RewardedVideoAnalyticsImplementor::NotifyAdOpened(const AdReport& report) {
    Send(REWARDED_START, report);
}

void RewardedVideoAnalyticsImplementor::NotifyAdShowFailed(const AdReport& report) {
    SendFailure(REWARDED_FAIL, report);
}

void RewardedVideoAnalyticsImplementor::NotifyAdSucceeded(const AdReport& report) {
    const int count = CountWatched(RewardedVideoWatchedCount);
    AttributionEvents::RewardedAdSucceeded(count);
    RemoteAnalyticsEvents::RewardedAdSucceeded(count);
    Send(REWARDED_COMPLETED, report);
}

void BannerAnalyticsImplementor::NotifyAdLoaded(const AdReport&) {
    MetricsEvents::BannerAdLoaded();
}

void BannerAnalyticsImplementor::SubmitBannerReport() {
    MetricsEvents::SubmitBannerReport();
}

} // namespace TessivarSDK
