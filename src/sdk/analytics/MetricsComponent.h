#pragma once

#include "device/Phone.h"
#include "device/services/Analytics.h"
#include "engine/scene/Component.h"

namespace TessivarSDK {

/// Placed below the SDK's object in a build that has the metrics service.
class MetricsComponent final : public Engine::Component {
public:
    void Initialize(const std::string& apiKey) const { Device::Phone().Metrics().Activate(apiKey); }
};

} // namespace TessivarSDK
