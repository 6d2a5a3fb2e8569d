#pragma once

#include <string>

namespace App {

/// These two lie beside the program, wherever it is started from.
std::string ContentFolder();
std::string FontFolder();
/// The game's place in the user's data folder, made if need be. Throws std::runtime_error when there is none.
std::string SaveFolder();

} // namespace App
