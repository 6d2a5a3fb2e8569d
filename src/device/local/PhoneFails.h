#pragma once

#include <string_view>

namespace Device {

/// Which answers of the local phone are failures, so that the game's handling of them can be played. Each fails
/// through the same call, and in the same frame, as its success would come.
struct PhoneFails {
    /// The store services are missing.
    bool store = false;
    /// Preparing the review fails.
    bool reviewRequest = false;
    /// Launching the review fails.
    bool reviewLaunch = false;
    /// The player denies the notification permission.
    bool permission = false;
    /// The remote services' dependency check reports them unavailable.
    bool remote = false;
    /// The social SDK fails to start.
    bool social = false;
};

/// Reads comma-separated names: none, store, review-request, review-launch, permission, remote and social. Throws for
/// any other.
PhoneFails ParsePhoneFails(std::string_view names);

} // namespace Device
