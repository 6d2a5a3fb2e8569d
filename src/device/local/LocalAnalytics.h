/*
 * Implements the analytics interfaces for the desktop by writing calls to one shared CallLog, each
 * service under the name its constructor gives. LocalService is a private base, so Record and
 * After stay out of callers' reach. Only LocalSocial and LocalRemoteServices keep state of their
 * own: a failure flag set through SetFails, which decides the answer their callback brings, and
 * for LocalSocial also whether it has started.
 */
#pragma once

#include "device/local/LocalService.h"
#include "device/local/PhoneFails.h"
#include "device/services/Analytics.h"

/// The analytics SDKs of the local phone. They take everything and send nothing anywhere.
namespace Device {

// Holds no buffer of events: ReportEvent logs at once, so SendEventsBuffer has nothing left to
// send and only notes that it was called.
class LocalMetrics final : public IMetrics, LocalService {
public:
    explicit LocalMetrics(CallLog& calls) : LocalService("Metrics", calls) {}

    void Activate(const std::string& apiKey) override;
    void ReportEvent(const std::string& name, const Engine::Json& parameters) override;
    void SendEventsBuffer() override { Record("SendEventsBuffer"); }
};

// The calls do not depend on one another here: Start before Init, or an event before Start, is
// recorded just the same.
class LocalAttribution final : public IAttribution, LocalService {
public:
    explicit LocalAttribution(CallLog& calls) : LocalService("Attribution", calls) {}

    void SetDebug(bool isDebug) override { Record("SetDebug", {{"isDebug", isDebug}}); }
    void Init(const std::string& devKey, const std::string& appId) override;
    void Start() override { Record("Start"); }
    std::string UserId() override;
    void SendEvent(const std::string& name, const Engine::Json& parameters) override;
    void StartAdRevenue() override { Record("StartAdRevenue"); }
    void LogAdRevenue(const std::string& network, const std::string& mediationType, double revenue,
                      const std::string& currency) override;
};

// Subscribing connects to no feed; the log entry with the feed's name is the whole effect.
class LocalPlayAnalytics final : public IPlayAnalytics, LocalService {
public:
    explicit LocalPlayAnalytics(CallLog& calls) : LocalService("PlayAnalytics", calls) {}

    void Initialize() override { Record("Initialize"); }
    void SubscribeToImpressions(ImpressionFeed feed) override;
};

// Init is the one call of the interface that changes state. About 0.05 seconds later, in the tick
// that also runs `onDone`, IsInitialized turns true, or false if the start is set to fail.
class LocalSocial final : public ISocial, LocalService {
public:
    explicit LocalSocial(CallLog& calls) : LocalService("Social", calls) {}

    /// Its start then ends uninitialised.
    void SetFails(const PhoneFails& fails) { _failsToStart = fails.social; }

    void InitializeAdNetwork() override { Record("InitializeAdNetwork"); }
    void Init(Engine::Action onDone) override;
    // Leaves no entry in the log, so polling it does not fill the log.
    bool IsInitialized() const override { return _isInitialized; }
    void SetAdvertiserTracking(bool isEnabled) override;
    void SetAdvertiserIdCollection(bool isEnabled) override;
    void ActivateApp() override { Record("ActivateApp"); }

private:
    bool _isInitialized = false;
    // Read when the answer comes due, so a SetFails during the wait after Init still counts.
    bool _failsToStart = false;
};

// Answers with Missing or Available; Disabled and Outdated never come from here.
class LocalRemoteServices final : public IRemoteServices, LocalService {
public:
    explicit LocalRemoteServices(CallLog& calls) : LocalService("RemoteServices", calls) {}

    /// Its dependency check then reports them missing.
    void SetFails(const PhoneFails& fails) { _areMissing = fails.remote; }

    void CheckDependencies(std::function<void(DependencyStatus)> onDone) override;
    void SetLogLevel(int level) override { Record("SetLogLevel", {{"level", level}}); }
    void LogEvent(const std::string& name, const Engine::Json& parameters) override;

private:
    bool _areMissing = false;
};

// Keeps nothing per `instance`: the name is only logged with each call, so the calls of several
// clients can be told apart there, and Init need not come first.
class LocalKestrametrixPlugin final : public IKestrametrixPlugin, LocalService {
public:
    explicit LocalKestrametrixPlugin(CallLog& calls) : LocalService("Kestrametrix", calls) {}

    void SetLibraryName(const std::string& instance, const std::string& name) override;
    void SetLibraryVersion(const std::string& instance, const std::string& version) override;
    void Init(const std::string& instance, const std::string& apiKey, const std::string& trackingId) override;
    void EnableForegroundTracking(const std::string& instance) override;
    void EnableCoppaControl(const std::string& instance) override;
    void DisableCoppaControl(const std::string& instance) override;
    void LogEvent(const std::string& instance, const std::string& name, const std::string& json) override;
};

} // namespace Device
