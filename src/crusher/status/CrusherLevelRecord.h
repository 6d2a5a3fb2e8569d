#pragma once

#include "engine/core/Clock.h"
#include "framework/helpers/Constants.h"

#include <optional>
#include <vector>

namespace Engine {
class Fields;
}

namespace Crusher {

enum class BuildingState { Default, Exhousted, Destroyed };

/// What is saved of the arena that the player is in. Containers are numbered buildings first, then zones.
struct CrusherLevelRecord {
    static constexpr std::string_view Key = Constants::Keys::CRUSHER_LEVEL_STATUS_KEY;
    static constexpr int NoLevel = -1;

    /// The saved record. Nothing when there is none, or when it is damaged: malformed, without a real date, with
    /// negative or absurd counts, or with lists whose lengths disagree.
    static std::optional<CrusherLevelRecord> Read();
    /// Stamps the time and stores the record; it reaches the disk with the store's next save.
    void Write();

    void Describe(Engine::Fields& fields);

    /// Since the last Write; 0 when the clock has been set back.
    double ElapsedSeconds() const;

    int LevelIndex = NoLevel;
    /// By container.
    std::vector<int> AliveCount;
    /// These three are by building.
    std::vector<BuildingState> BuildingStates;
    std::vector<int> SpawnedCount;
    /// Seconds to refill; negative once a building has produced more stickmen than it has places.
    std::vector<float> SpawnEnemiesDuration;
    /// Saved as "Year" to "Second".
    Engine::DateTime ExitTime{.year = 0};
};

} // namespace Crusher
