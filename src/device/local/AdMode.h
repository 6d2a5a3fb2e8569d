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
    /// As `Fill`, but a video's reward comes 1.5 seconds after its close, as some real networks send it.
    Late,
    /// Any of fill, none, fail, skip and offline each time, with a video's reward and its close in either order. It
    /// never draws `Late`, so a seed replays the same game as it did before that mode existed.
    Random
};

/// Reads a mode's name in lower case. Throws for any other text.
AdMode ParseAdMode(std::string_view name);

} // namespace Device
