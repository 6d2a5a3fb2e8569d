#include "ui/core/Labels.h"

#include <fmt/core.h>

namespace UI::Labels {

// The number follows the word and a space, so 3 gives "关卡 3".
std::string Level(int number) {
    return fmt::format("关卡 {}", number);
}

// The plus sign is fixed text, so 50 gives "+50".
std::string Reward(int amount) {
    return fmt::format("+{}", amount);
}

std::string Percent(int percent) {
    return fmt::format("{}%", percent);
}

} // namespace UI::Labels
