#pragma once

#include <string>

/// Texts that several panels show.
namespace UI::Labels {

std::string Level(int number);
std::string Reward(int amount);
std::string Percent(int percent);

} // namespace UI::Labels
