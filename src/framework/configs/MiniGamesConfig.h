#pragma once

#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace Configs {

enum class MiniGameType { None, CompleteLevel, Boss };

/// The slots of one multiplier mini-game.
struct MiniGameSettings {
    std::vector<int> Values = {0, 0, 0, 0, 0};
    /// Shown with each value.
    std::string Sign;
    MiniGameType Type = MiniGameType::None;

    void Describe(Engine::Fields& fields);
};

struct MiniGamesConfig {
    MiniGameSettings CompleteScreenSettings;
    MiniGameSettings SecondFinishSettings;

    void Describe(Engine::Fields& fields);
};

} // namespace Configs
