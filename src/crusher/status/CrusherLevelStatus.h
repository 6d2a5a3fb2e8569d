#pragma once

#include "crusher/status/CrusherLevelRecord.h"
#include "engine/core/Event.h"

namespace Crusher {

/// The progress of the arena in play: the saved record, and what the level controller derives from the arena at each
/// load. The static operations work on the current status, which every arena load replaces.
class CrusherLevelStatus final : public CrusherLevelRecord {
public:
    static inline Engine::Event<> OnEnemyEaten;
    /// Raised after every save.
    static inline Engine::Event<> OnStatusUpdated;

    /// An empty status until the first LoadStatus.
    static CrusherLevelStatus& Instance();
    /// Makes the saved record the current status; without a sound one, a status that belongs to no arena.
    static CrusherLevelStatus& LoadStatus();
    static void SaveStatus(CrusherLevelStatus& status);

    static void OnSpawnEnemy(int building);
    static void OnEatEnemy(int container);
    /// An index past the buildings, such as a zone's, refreshes the last building.
    static void RefreshEnemySpawnDelay(int building);
    static void SetBuildingState(BuildingState state, int building);
    static void DestroyBuilding(int building);
    static void TryShowNextLevelPlatform();

    int EatenCount() const;
    /// Every stickman that the arena will ever hold has been eaten.
    bool IsEverythingEaten() const { return EatenCount() == MaxEnemyCount; }

    int StartEnemyCount = 0;
    int MaxEnemyCount = 0;
    int SumAliveCount = 0;
    /// By building: its places, and its seconds between spawns.
    std::vector<int> BuildingsCapacity;
    std::vector<float> BuildingsDelay;
};

} // namespace Crusher
