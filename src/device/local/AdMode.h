#pragma once

#include <string_view>

namespace Device {

/// How the local ad network behaves.
enum class AdMode {
    /// Ads load, play and pay.
    Fill,
    /// Nothing loads.
    None,
    /// Ads load, then fail to show.
    Fail,
    /// Videos close by themselves, unpaid.
    Skip,
    /// Ads load, but the phone reports no internet.
    Offline,
    /// Any of the above each time, with a video's reward and its close in either order.
    Random
};

/// Reads a mode's name in lower case. Throws for any other text.
AdMode ParseAdMode(std::string_view name);

} // namespace Device
