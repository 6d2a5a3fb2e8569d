/*
 * Turns a mode's name into its enum value by its place in a table.
 */
#include "device/local/AdMode.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Device {

AdMode ParseAdMode(std::string_view name) {
    // Must keep the order of AdMode: "late" is found at index 5, the value of AdMode::Late.
    static constexpr std::array<std::string_view, 7> Names = {"fill",    "none", "fail",  "skip",
                                                              "offline", "late", "random"};
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end()) {
        throw std::invalid_argument("the ad modes are fill, none, fail, skip, offline, late and random");
    }
    return static_cast<AdMode>(found - Names.begin());
}

} // namespace Device
