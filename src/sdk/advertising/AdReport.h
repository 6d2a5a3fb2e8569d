#pragma once

#include "sdk/advertising/AdType.h"

#include <string>

namespace TessivarSDK {

/// Something that happened to an ad, on its way up from the module. What does not apply is left empty.
struct AdReport {
    std::string serviceName;
    AdType type = AdType::None;
    AdActionResultType result = AdActionResultType::Success;
    int errorCode = 0;
    std::string errorDescription;
    std::string network;
    /// Added by the controller.
    std::string placement;
    std::string adFormatName;
    double revenue = 0.0;

    bool IsOrderlyClose() const { return result == AdActionResultType::Success || result == AdActionResultType::Skip; }
};

} // namespace TessivarSDK
