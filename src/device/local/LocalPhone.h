/*
 * Gathers the desktop services into one object behind IPhone and owns them by value. Every service
 * except the in-game ads gets the one call log, and the system also asks the ad network whether
 * the internet is reachable. The getters return references into the phone, good only as long as it
 * lives.
 */
#pragma once

#include "device/Phone.h"
#include "device/local/LocalAdNetwork.h"
#include "device/local/LocalAnalytics.h"
#include "device/local/LocalPhoneServices.h"
#include "device/local/PhoneFails.h"
#include "device/services/InGameAds.h"

namespace Device {

// By default ads fill, nothing fails, calls go unrecorded and links stay closed.
struct LocalPhoneOptions {
    AdMode adMode = AdMode::Fill;
    PhoneFails fails;
    std::uint64_t seed = 0;
    bool recordsCalls = false;
    /// Whether links really open in the desktop's browser.
    bool opensUrls = false;
};

/// A phone for the desktop: its services behave like the real ones and send nothing anywhere.
class LocalPhone final : public IPhone {
public:
    /// Makes one the phone of the running game.
    static LocalPhone& Install(const LocalPhoneOptions& options);

    explicit LocalPhone(const LocalPhoneOptions& options);

    CallLog& Calls() { return _calls; }

    ISystem& System() override { return _system; }
    IHaptics& Haptics() override { return _haptics; }
    INotifications& Notifications() override { return _notifications; }
    IStoreReview& StoreReview() override { return _storeReview; }
    // Returns the concrete type, so code holding a LocalPhone can reach SetMode without a cast.
    LocalAdNetwork& Mediation() override { return _adNetwork; }
    IInGameAds& InGameAds() override { return _inGameAds; }
    IMetrics& Metrics() override { return _metrics; }
    IAttribution& Attribution() override { return _attribution; }
    IPlayAnalytics& PlayAnalytics() override { return _playAnalytics; }
    ISocial& Social() override { return _social; }
    IRemoteServices& RemoteServices() override { return _remoteServices; }
    IKestrametrixPlugin& KestrametrixPlugin() override { return _kestrametrixPlugin; }

private:
    // Members are built in this order: the log comes first because the services keep references to
    // it, and the ad network precedes the system, which keeps one to the network.
    CallLog _calls;
    LocalAdNetwork _adNetwork;
    LocalSystem _system;
    LocalHaptics _haptics{_calls};
    LocalNotifications _notifications{_calls};
    LocalStoreReview _storeReview{_calls};
    // The interface has no pure virtual functions, so it serves as it is.
    IInGameAds _inGameAds;
    LocalMetrics _metrics{_calls};
    LocalAttribution _attribution{_calls};
    LocalPlayAnalytics _playAnalytics{_calls};
    LocalSocial _social{_calls};
    LocalRemoteServices _remoteServices{_calls};
    LocalKestrametrixPlugin _kestrametrixPlugin{_calls};
};

} // namespace Device
