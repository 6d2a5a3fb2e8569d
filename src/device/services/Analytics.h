#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"

/// The analytics SDKs. Event parameters are a JSON object, or null for none.
namespace Device {

class IMetrics {
public:
    virtual ~IMetrics() = default;

    virtual void Activate(const std::string& apiKey) = 0;
    virtual void ReportEvent(const std::string& name, const Engine::Json& parameters) = 0;
    /// Sends what has been reported now, not with the next batch.
    virtual void SendEventsBuffer() = 0;
};

/// Tells which campaign brought a player, and what the player then earned.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SetDebug(bool isDebug) = 0;
    virtual void Init(const std::string& devKey, const std::string& appId) = 0;
    virtual void Start() = 0;
    virtual std::string UserId() = 0;
    virtual void SendEvent(const std::string& name, const Engine::Json& parameters) = 0;

    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const std::string& network, const std::string& mediationType, double revenue,
                              const std::string& currency) = 0;
};

enum class ImpressionFeed { Mediation, AltMediation };

/// Analytics of play. Here it is only started, and told which ad networks' impressions to take in.
class IPlayAnalytics {
public:
    virtual ~IPlayAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void SubscribeToImpressions(ImpressionFeed feed) = 0;
};

class ISocial {
public:
    virtual ~ISocial() = default;

    virtual void InitializeAdNetwork() = 0;
    /// `onDone` runs in a later frame, whether it worked or not.
    virtual void Init(Engine::Action onDone) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetAdvertiserTracking(bool isEnabled) = 0;
    virtual void SetAdvertiserIdCollection(bool isEnabled) = 0;
    virtual void ActivateApp() = 0;
};

enum class DependencyStatus { Available, Disabled, Missing, Outdated };

/// Remote configuration and crash reports, with their analytics.
class IRemoteServices {
public:
    virtual ~IRemoteServices() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void SetLogLevel(int level) = 0;
    virtual void LogEvent(const std::string& name, const Engine::Json& parameters) = 0;
};

/// The Kestrametrix service's own library. `instance` names the client that is calling.
class IKestrametrixPlugin {
public:
    virtual ~IKestrametrixPlugin() = default;

    virtual void SetLibraryName(const std::string& instance, const std::string& name) = 0;
    virtual void SetLibraryVersion(const std::string& instance, const std::string& version) = 0;
    virtual void Init(const std::string& instance, const std::string& apiKey, const std::string& trackingId) = 0;
    virtual void EnableForegroundTracking(const std::string& instance) = 0;
    virtual void EnableCoppaControl(const std::string& instance) = 0;
    virtual void DisableCoppaControl(const std::string& instance) = 0;
    virtual void LogEvent(const std::string& instance, const std::string& name, const std::string& json) = 0;
};

} // namespace Device
