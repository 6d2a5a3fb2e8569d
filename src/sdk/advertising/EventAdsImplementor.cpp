#include "sdk/advertising/EventAdsImplementor.h"

namespace TessivarSDK {

AdReport EventAdsImplementor::Report(const std::string& network, AdActionResultType result, int code,
                                     const std::string& description) const {
    return {_advertisingService.ServiceName(), _type, result, code, description, network};
}

void EventAdsImplementor::Invoke_OnImpressionDataReceive(const std::string& network, const std::string& format,
                                                         double revenue) const {
    AdReport report = Report(network);
    report.adFormatName = format;
    report.revenue = revenue;
    OnImpressionDataReceive.Raise(report);
}

void EventAdsImplementor::Invoke_OnAdRequested() const {
    OnAdRequested.Raise(Report({}));
}

void EventAdsImplementor::Invoke_OnAdRespond(AdActionResultType result, int code, const std::string& description,
                                             const std::string& network) const {
    OnAdRespond.Raise(Report(network, result, code, description));
}

void EventAdsImplementor::Invoke_OnAdShow(AdActionResultType result, int code, const std::string& description,
                                          const std::string& network) const {
    OnAdOpened.Raise(Report(network, result, code, description));
}

void EventAdsImplementor::Invoke_OnAdHide(const std::string& network, int code, const std::string& description) const {
    // A video's close promises nothing: its reward is a notification of its own, and may come afterwards.
    const AdActionResultType result =
        _type == AdType::RewardedVideo ? AdActionResultType::Skip : AdActionResultType::Success;
    OnAdClosed.Raise(Report(network, result, code, description));
}

void EventAdsImplementor::Invoke_OnAdClick(const std::string& network) const {
    OnAdClick.Raise(Report(network));
}

void EventAdsImplementor::Invoke_OnAdFullyWatch(const std::string& network) const {
    OnAdsFullyWatch.Raise(Report(network));
}

} // namespace TessivarSDK
