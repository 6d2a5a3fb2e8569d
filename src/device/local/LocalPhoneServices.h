#pragma once

#include "device/local/LocalService.h"
#include "device/local/PhoneFails.h"
#include "device/services/Haptics.h"
#include "device/services/Notifications.h"
#include "device/services/StoreReview.h"
#include "device/services/System.h"

namespace Device {

class LocalAdNetwork;

/// Presents itself as a phone, so that the game takes the paths it would take on one.
class LocalSystem final : public ISystem, LocalService {
public:
    LocalSystem(CallLog& calls, LocalAdNetwork& adNetwork, bool opensUrls);

    Platform GetPlatform() const override { return Platform::Android; }
    std::string DeviceModel() const override { return "LocalPhone"; }
    std::string OperatingSystem() const override { return "Local OS 1.0"; }
    std::string ApplicationVersion() const override { return "1.0.0"; }
    std::string AnalyticsSessionId() const override { return _sessionId; }
    bool IsInternetReachable() const override;
    void OpenUrl(const std::string& url) override;

private:
    LocalAdNetwork& _adNetwork;
    bool _opensUrls;
    std::string _sessionId;
};

class LocalHaptics final : public IHaptics, LocalService {
public:
    explicit LocalHaptics(CallLog& calls) : LocalService("Haptics", calls) {}

    void Play(HapticTypes preset) override;
};

/// Answers the permission without asking, and delivers nothing.
class LocalNotifications final : public INotifications, LocalService {
public:
    explicit LocalNotifications(CallLog& calls) : LocalService("Notifications", calls) {}

    /// The permission is granted unless it fails.
    void SetFails(const PhoneFails& fails) { _isDenied = fails.permission; }

    std::shared_ptr<const PermissionRequest> RequestPermission() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const ScheduledNotification& notification, const std::string& channelId) override;
    void CancelAllScheduled() override { Record("CancelAllScheduled"); }
    void CancelAllDisplayed() override { Record("CancelAllDisplayed"); }
    bool WasOpenedFromNotification() override;

private:
    int _lastId = 0;
    bool _isDenied = false;
};

/// Succeeds without showing anything, as a store does when it has asked the player enough, unless it is to fail.
class LocalStoreReview final : public IStoreReview, LocalService {
public:
    /// The platform's code for missing store services.
    static constexpr int ServicesMissing = 1;
    static constexpr int OperationFailed = -1;

    explicit LocalStoreReview(CallLog& calls) : LocalService("StoreReview", calls) {}

    void SetFails(const PhoneFails& fails) { _fails = fails; }

    int QueryStoreServices() override;
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string& reviewInfo) override;

private:
    std::shared_ptr<const ReviewOperation> StartOperation(std::string reviewInfo, bool fails);

    PhoneFails _fails;
};

} // namespace Device
