#pragma once

#include "engine/core/Json.h"

namespace TessivarSDK {

/// A named client of the Kestrametrix service. On a platform without the service's plugin it only logs.
class Kestrametrix {
public:
    static Kestrametrix& Instance() { return GetInstance({}); }
    /// An empty name means the default client. May be called from any thread.
    static Kestrametrix& GetInstance(std::string_view name);

    explicit Kestrametrix(std::string instanceName);

    void SetLibraryName(const std::string& name);
    void SetLibraryVersion(const std::string& version);
    void Init(const std::string& apiKey, const std::string& trackingId);
    /// `properties` is a JSON object, or null for none.
    void SendEvent(const std::string& name, const Engine::Json& properties = {});
    void SetPrivacyRestrictionCoppa(bool isRestricted);

private:
    void EnableCoppaControl();
    void DisableCoppaControl();

    std::string _instanceName;
};

} // namespace TessivarSDK
