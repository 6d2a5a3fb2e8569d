/*
 * Turns calls on the analytics services into entries of the shared call log, with their arguments
 * as JSON. API keys, the developer key and the app id pass through Masked on the way there. Two
 * calls also answer: the social start and the dependency check queue their callback with After, so
 * it runs from a later tick and not inside the call. A failure changes what the answer says, not
 * whether it comes.
 */
#include "device/local/LocalAnalytics.h"

#include "device/Masked.h"
#include "engine/core/Enum.h"

namespace Device {

using namespace Engine;

void LocalMetrics::Activate(const std::string& apiKey) {
    Record("Activate", {{"apiKey", Masked(apiKey)}});
}

void LocalMetrics::ReportEvent(const std::string& name, const Json& parameters) {
    Record("ReportEvent", {{"event", name}, {"parameters", parameters}});
}

void LocalAttribution::Init(const std::string& devKey, const std::string& appId) {
    Record("Init", {{"devKey", Masked(devKey)}, {"appId", Masked(appId)}});
}

std::string LocalAttribution::UserId() {
    Record("UserId");
    // A fixed id, so the game sees the same user on every run.
    return "local-user";
}

void LocalAttribution::SendEvent(const std::string& name, const Json& parameters) {
    Record("SendEvent", {{"event", name}, {"parameters", parameters}});
}

void LocalAttribution::LogAdRevenue(const std::string& network, const std::string& mediationType, double revenue,
                                    const std::string& currency) {
    Record("LogAdRevenue",
           {{"network", network}, {"mediationType", mediationType}, {"revenue", revenue}, {"currency", currency}});
}

void LocalPlayAnalytics::SubscribeToImpressions(ImpressionFeed feed) {
    Record("SubscribeToImpressions", {{"feed", EnumName(feed)}});
}

void LocalSocial::Init(Action onDone) {
    Record("Init");
    // Capturing `this` holds because the queue that keeps the callback is a member of this same
    // service. The flag is set before `onDone` runs, so `onDone` can already ask IsInitialized;
    // after a failed start it still runs, and finds false.
    After(Latency, [this, onDone = std::move(onDone)] {
        _isInitialized = !_failsToStart;
        onDone();
    });
}

void LocalSocial::SetAdvertiserTracking(bool isEnabled) {
    Record("SetAdvertiserTracking", {{"isEnabled", isEnabled}});
}

void LocalSocial::SetAdvertiserIdCollection(bool isEnabled) {
    Record("SetAdvertiserIdCollection", {{"isEnabled", isEnabled}});
}

void LocalRemoteServices::CheckDependencies(std::function<void(DependencyStatus)> onDone) {
    Record("CheckDependencies");
    // The status is fixed at the call, so a SetFails during the wait changes only later checks.
    const DependencyStatus status = _areMissing ? DependencyStatus::Missing : DependencyStatus::Available;
    After(Latency, [onDone = std::move(onDone), status] { onDone(status); });
}

void LocalRemoteServices::LogEvent(const std::string& name, const Json& parameters) {
    Record("LogEvent", {{"event", name}, {"parameters", parameters}});
}

// This plugin's calls are logged with a small first letter, unlike those of the other services
// here, which matters when searching the log.
void LocalKestrametrixPlugin::SetLibraryName(const std::string& instance, const std::string& name) {
    Record("setLibraryName", {{"instance", instance}, {"name", name}});
}

void LocalKestrametrixPlugin::SetLibraryVersion(const std::string& instance, const std::string& version) {
    Record("setLibraryVersion", {{"instance", instance}, {"version", version}});
}

void LocalKestrametrixPlugin::Init(const std::string& instance, const std::string& apiKey,
                                   const std::string& trackingId) {
    Record("init", {{"instance", instance}, {"apiKey", Masked(apiKey)}, {"trackingId", trackingId}});
}

void LocalKestrametrixPlugin::EnableForegroundTracking(const std::string& instance) {
    Record("enableForegroundTracking", {{"instance", instance}});
}

void LocalKestrametrixPlugin::EnableCoppaControl(const std::string& instance) {
    Record("enableCoppaControl", {{"instance", instance}});
}

void LocalKestrametrixPlugin::DisableCoppaControl(const std::string& instance) {
    Record("disableCoppaControl", {{"instance", instance}});
}

void LocalKestrametrixPlugin::LogEvent(const std::string& instance, const std::string& name, const std::string& json) {
    // The parameters come as JSON text and are parsed so that the log shows their structure:
    // `{"level":3}` is recorded as an object. Text that does not parse is recorded as a plain
    // string.
    Record("logEvent", {{"instance", instance}, {"event", name}, {"parameters", Json::Parse(json).value_or(json)}});
}

} // namespace Device
