#pragma once

#include <functional>

namespace TessivarSDK {

/// Flags.
enum class AdType { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };

enum class AdActionResultType { Error, Success, Skip, NoInternet, NotAvailable };

/// Hears how a request ended. May be empty.
using AdCallback = std::function<void(AdActionResultType)>;

} // namespace TessivarSDK
