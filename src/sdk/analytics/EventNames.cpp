#include "sdk/analytics/EventNames.h"

#include "sdk/Tessivar.h"

#include <fmt/core.h>

namespace TessivarSDK {

using namespace Engine;

Json LevelParameters(std::string_view caller, int level, const Json& data) {
    Json parameters;
    parameters.Set(EventNames::LEVEL_NUMBER, level);
    for (const auto& [key, value] : data.Members()) {
        if (parameters.Find(key)) {
            Tessivar::LogError(fmt::format("{} already contain key {}", caller, key));
        } else {
            parameters.Set(key, value);
        }
    }
    return parameters;
}

Json AdParameters(const std::string& placement, const std::string& network) {
    return Json::Object().Set(EventNames::PLACEMENT, placement).Set(EventNames::AD_NETWORK, network);
}

} // namespace TessivarSDK
