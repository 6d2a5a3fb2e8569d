#pragma once

#include "device/services/Haptics.h"
#include "device/services/System.h"

#include <memory>

namespace Device {

class IAttribution;
class IPlayAnalytics;
class IInGameAds;
class IKestrametrixPlugin;
class IMediation;
class IMetrics;
class INotifications;
class IRemoteServices;
class ISocial;
class IStoreReview;

/// Everything that the game asks of the phone and of outside SDKs. A port implements this and hands it to Install.
/// All calls are made on the main thread, and all answers must come on it.
class IPhone {
public:
    virtual ~IPhone() = default;

    virtual ISystem& System() = 0;
    virtual IHaptics& Haptics() = 0;
    virtual INotifications& Notifications() = 0;
    virtual IStoreReview& StoreReview() = 0;

    virtual IMediation& Mediation() = 0;
    virtual IInGameAds& InGameAds() = 0;

    virtual IMetrics& Metrics() = 0;
    virtual IAttribution& Attribution() = 0;
    virtual IPlayAnalytics& PlayAnalytics() = 0;
    virtual ISocial& Social() = 0;
    virtual IRemoteServices& RemoteServices() = 0;
    virtual IKestrametrixPlugin& KestrametrixPlugin() = 0;
};

/// The phone of the running game: a LocalPhone, unless another was installed.
IPhone& Phone();

/// Call once the runtime exists and before its first scene starts. The phone lasts as long as the runtime.
void Install(std::unique_ptr<IPhone> phone);

} // namespace Device
