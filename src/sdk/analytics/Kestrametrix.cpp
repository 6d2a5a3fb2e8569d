#include "sdk/analytics/Kestrametrix.h"

#include "device/Phone.h"
#include "device/services/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"

#include <map>
#include <mutex>

namespace TessivarSDK {

using namespace Engine;

namespace {

constexpr char SdkName[] = "KESTRAMETRIX";
constexpr char LibraryName[] = "kestrametrix-cpp";
constexpr char LibraryVersion[] = "1.7.3";
constexpr char DefaultInstanceName[] = "$default_instance";

#ifdef NDEBUG
constexpr bool IsDevelopmentBuild = false;
#else
constexpr bool IsDevelopmentBuild = true;
#endif

Static<std::map<std::string, Kestrametrix>> instances;
std::mutex instanceLock;

Device::IKestrametrixPlugin* Plugin() {
    const bool hasPlugin = Device::Phone().System().GetPlatform() == Device::Platform::Android;
    return hasPlugin ? &Device::Phone().KestrametrixPlugin() : nullptr;
}

void LogLine(std::string_view text) {
    if (IsDevelopmentBuild) {
        Log::Info("{} {}", SdkName, text);
    }
}

} // namespace

Kestrametrix& Kestrametrix::GetInstance(std::string_view name) {
    const std::string key(name.empty() ? DefaultInstanceName : name);
    const std::scoped_lock lock(instanceLock);
    return instances->try_emplace(key, key).first->second;
}

Kestrametrix::Kestrametrix(std::string instanceName) : _instanceName(std::move(instanceName)) {
    SetLibraryName(LibraryName);
    SetLibraryVersion(LibraryVersion);
}

void Kestrametrix::SetLibraryName(const std::string& name) {
    if (auto* plugin = Plugin()) {
        plugin->SetLibraryName(_instanceName, name);
    }
}

void Kestrametrix::SetLibraryVersion(const std::string& version) {
    if (auto* plugin = Plugin()) {
        plugin->SetLibraryVersion(_instanceName, version);
    }
}

void Kestrametrix::Init(const std::string& apiKey, const std::string& trackingId) {
    LogLine(fmt::format("library version: {}", LibraryVersion));
    LogLine("tracking id: " + trackingId);
    if (auto* plugin = Plugin()) {
        plugin->Init(_instanceName, apiKey, trackingId);
        plugin->EnableForegroundTracking(_instanceName);
    }
}

void Kestrametrix::SendEvent(const std::string& name, const Json& properties) {
    const std::string json = properties.IsNull() ? "{}" : properties.ToString();
    LogLine(fmt::format("sendEvent {} with properties {}", name, json));
    if (auto* plugin = Plugin()) {
        plugin->LogEvent(_instanceName, name, json);
    }
}

void Kestrametrix::SetPrivacyRestrictionCoppa(bool isRestricted) {
    if (isRestricted) {
        EnableCoppaControl();
    } else {
        DisableCoppaControl();
    }
}

void Kestrametrix::EnableCoppaControl() {
    LogLine("COPPA enabled");
    if (auto* plugin = Plugin()) {
        plugin->EnableCoppaControl(_instanceName);
    }
}

void Kestrametrix::DisableCoppaControl() {
    LogLine("disableCoppaControl");
    if (auto* plugin = Plugin()) {
        plugin->DisableCoppaControl(_instanceName);
    }
}

} // namespace TessivarSDK
