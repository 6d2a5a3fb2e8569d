/*
 * Stores the arena's progress as JSON under one key and reads it back. Describe names the fields
 * for both directions. Read passes the parsed record through IsSound, so that code indexing one
 * list by another's length can rely on them matching.
 */
#include "crusher/status/CrusherLevelRecord.h"

#include "engine/assets/Records.h"
#include "engine/storage/Prefs.h"

using namespace Engine;

namespace Crusher {

namespace {

// Far beyond any arena, and small enough that no sum of counts overflows.
constexpr int MaxCount = 100'000;
// Bounds the sum of the alive counts: 1000 containers of 100,000 make 100 million, which fits an
// int.
constexpr std::size_t MaxContainers = 1000;

bool IsSound(const CrusherLevelRecord& record) {
    const auto isCount = [](int count) { return count >= 0 && count <= MaxCount; };
    // Describe casts whatever number was saved, so a value outside the enum can get this far.
    const auto isState = [](BuildingState state) {
        return state >= BuildingState::Default && state <= BuildingState::Destroyed;
    };
    const std::size_t buildings = record.BuildingStates.size();
    // AliveCount may be longer than the building lists because zones follow the buildings in it.
    // Durations need only be finite, since negative ones are legitimate.
    return record.ExitTime.IsValid() && record.SpawnedCount.size() == buildings &&
           record.SpawnEnemiesDuration.size() == buildings && record.AliveCount.size() >= buildings &&
           record.AliveCount.size() <= MaxContainers && std::ranges::all_of(record.AliveCount, isCount) &&
           std::ranges::all_of(record.SpawnedCount, isCount) && std::ranges::all_of(record.BuildingStates, isState) &&
           std::ranges::all_of(record.SpawnEnemiesDuration, [](float seconds) { return std::isfinite(seconds); });
}

} // namespace

std::optional<CrusherLevelRecord> CrusherLevelRecord::Read() {
    std::optional<CrusherLevelRecord> record = FromJson<CrusherLevelRecord>(Prefs::GetString(Key));
    return record && IsSound(*record) ? record : std::nullopt;
}

void CrusherLevelRecord::Write() {
    ExitTime = Clock::Now();
    // Microseconds are not among the saved fields, so dropping them keeps this record equal to the
    // one read back.
    ExitTime.microsecond = 0;
    Prefs::SetString(Key, ToJson(*this));
}

void CrusherLevelRecord::Describe(Fields& fields) {
    // States are saved by number, where an enum would be written by name.
    std::vector<int> states;
    for (BuildingState state : BuildingStates) {
        states.push_back(static_cast<int>(state));
    }
    fields("LevelIndex", LevelIndex)("AliveCount", AliveCount)("BuildingStates", states);
    fields("SpawnedCount", SpawnedCount)("SpawnEnemiesDuration", SpawnEnemiesDuration);
    fields("Year", ExitTime.year)("Month", ExitTime.month)("Day", ExitTime.day);
    fields("Hour", ExitTime.hour)("Minute", ExitTime.minute)("Second", ExitTime.second);
    // After a read, `states` holds the loaded numbers and this takes them over. After a write it
    // puts back the same states.
    BuildingStates.clear();
    for (int state : states) {
        BuildingStates.push_back(static_cast<BuildingState>(state));
    }
}

double CrusherLevelRecord::ElapsedSeconds() const {
    return std::max(Clock::Seconds() - ExitTime.ToSeconds(), 0.0);
}

} // namespace Crusher
