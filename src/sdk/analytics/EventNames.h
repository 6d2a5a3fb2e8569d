#pragma once

#include "engine/core/Json.h"

namespace TessivarSDK {

/// The events and parameters that the metrics and Kestrametrix services share.
namespace EventNames {

inline constexpr char LEVEL_START[] = "game_start_level";
inline constexpr char LEVEL_FINISH[] = "game_complete_level";
inline constexpr char LEVEL_FAIL[] = "game_fail_level";
inline constexpr char INTERSTITIAL_START[] = "ad_interstitial_start";
inline constexpr char INTERSTITIAL_COMPLETED[] = "ad_interstitial_complete";
inline constexpr char INTERSTITIAL_CLOSED[] = "ad_interstitial_close";
inline constexpr char INTERSTITIAL_FAIL[] = "ad_interstitial_fail";
inline constexpr char INTERSTITIAL_PAY[] = "ad_interstitial_pay";
inline constexpr char REWARDED_START[] = "ad_rewarded_start";
inline constexpr char REWARDED_COMPLETED[] = "ad_rewarded_complete";
inline constexpr char REWARDED_FAIL[] = "ad_rewarded_fail";
inline constexpr char BANNER_SHOW[] = "ad_banner_show";

inline constexpr char LEVEL_NUMBER[] = "level_number";
inline constexpr char PLACEMENT[] = "placement";
inline constexpr char AD_NETWORK[] = "ad_network";
inline constexpr char MEDIATION_ERROR_CODE[] = "mediation_err_code";
/// Separates the parts of a banner count's key.
inline constexpr char SPACE[] = "__";

} // namespace EventNames

/// The level number, then the members of `data`. A repeated key is logged as an error of `caller` and left out.
Engine::Json LevelParameters(std::string_view caller, int level, const Engine::Json& data);
Engine::Json AdParameters(const std::string& placement, const std::string& network);

} // namespace TessivarSDK
