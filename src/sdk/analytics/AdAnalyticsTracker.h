#pragma once

#include "sdk/advertising/AdReport.h"

#include <map>
#include <memory>
#include <vector>

namespace TessivarSDK {

class IAdTypeAnalytics;

/// Hands what happens to an ad to the analytics of its kind, if that kind has any.
class AdAnalyticsTracker {
public:
    explicit AdAnalyticsTracker(const std::vector<std::shared_ptr<IAdTypeAnalytics>>& analyticsList = {});

    void TrackRequested(const AdReport& report) const;
    void TrackRespond(const AdReport& report) const;
    void TrackOpened(const AdReport& report) const;
    void TrackClosed(const AdReport& report) const;
    void TrackFullyWatched(const AdReport& report) const;
    void TrackClicked(const AdReport& report) const;
    void TrackImpression(const AdReport& report) const;

private:
    void Notify(void (IAdTypeAnalytics::*notify)(const AdReport&), const AdReport& report) const;

    std::map<AdType, std::shared_ptr<IAdTypeAnalytics>> _adTypeAnalyticsMap;
};

} // namespace TessivarSDK
