/*
 * Turns a comma-separated list of failure names into flags by looking each name up in a table of
 * member pointers.
 */
#include "device/local/PhoneFails.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace Device {

PhoneFails ParsePhoneFails(std::string_view names) {
    using Failure = std::pair<std::string_view, bool PhoneFails::*>;
    // A new failure needs a row here, a larger array size and its name in the message below.
    static constexpr std::array<Failure, 6> Failures = {{
        {"store", &PhoneFails::store},
        {"review-request", &PhoneFails::reviewRequest},
        {"review-launch", &PhoneFails::reviewLaunch},
        {"permission", &PhoneFails::permission},
        {"remote", &PhoneFails::remote},
        {"social", &PhoneFails::social},
    }};
    PhoneFails fails;
    // Names must match exactly, spaces included: `store, social` throws for ` social`, and a
    // trailing comma throws for the empty name after it. An empty list has no parts and sets
    // nothing.
    for (const auto part : std::views::split(names, ',')) {
        const std::string_view name(part.begin(), part.end());
        // `none` clears nothing: `store,none` still fails the store.
        if (name == "none") {
            continue;
        }
        const auto found = std::ranges::find(Failures, name, &Failure::first);
        if (found == Failures.end()) {
            throw std::invalid_argument(fmt::format("there is no phone failure '{}': the names are none, store, "
                                                    "review-request, review-launch, permission, remote and social, "
                                                    "separated by commas",
                                                    name));
        }
        fails.*(found->second) = true;
    }
    return fails;
}

} // namespace Device
