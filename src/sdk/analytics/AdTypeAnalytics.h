#pragma once

#include "sdk/advertising/AdReport.h"

namespace TessivarSDK {

inline constexpr std::string_view BannerAdTypeName = "banner";
inline constexpr std::string_view InterstitialAdTypeName = "interstitial";
inline constexpr std::string_view RewardedVideoAdTypeName = "video";

/// The analytics of one kind of ad. A kind overrides what it reports.
class IAdTypeAnalytics {
public:
    virtual ~IAdTypeAnalytics() = default;

    virtual std::string_view AdTypeName() const = 0;
    virtual void NotifyAdRequested(const AdReport&) {}
    virtual void NotifyAdLoaded(const AdReport&) {}
    virtual void NotifyAdOpened(const AdReport&) {}
    virtual void NotifyAdShowFailed(const AdReport&) {}
    virtual void NotifyAdSucceeded(const AdReport&) {}
    virtual void NotifyAdClosed(const AdReport&) {}
    virtual void NotifyAdClicked(const AdReport&) {}
    /// Every kind reports its impressions to the remote analytics.
    virtual void NotifyImpressionDataReady(const AdReport& report);
};

class InterstitialAnalyticsImplementor final : public IAdTypeAnalytics {
public:
    static constexpr char InterstitialWatchedCount[] = "Tessivar.InterstitialVideoCount";

    std::string_view AdTypeName() const override { return InterstitialAdTypeName; }
    void NotifyAdOpened(const AdReport& report) override;
    void NotifyAdShowFailed(const AdReport& report) override;
    void NotifyAdSucceeded(const AdReport& report) override;
    void NotifyAdClosed(const AdReport& report) override;
    void NotifyImpressionDataReady(const AdReport& report) override;
};

class RewardedVideoAnalyticsImplementor final : public IAdTypeAnalytics {
public:
    static constexpr char RewardedVideoWatchedCount[] = "Tessivar.RewardedVideoCount";

    std::string_view AdTypeName() const override { return RewardedVideoAdTypeName; }
    void NotifyAdOpened(const AdReport& report) override;
    void NotifyAdShowFailed(const AdReport& report) override;
    void NotifyAdSucceeded(const AdReport& report) override;
};

class BannerAnalyticsImplementor final : public IAdTypeAnalytics {
public:
    std::string_view AdTypeName() const override { return BannerAdTypeName; }
    void NotifyAdLoaded(const AdReport& report) override;
    void SubmitBannerReport();
};

} // namespace TessivarSDK
