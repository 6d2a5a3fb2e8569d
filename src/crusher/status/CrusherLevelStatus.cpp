/*
 * Keeps the current arena's counts in step as stickmen spawn and are eaten, saving and announcing
 * each change. SumAliveCount duplicates the total of AliveCount, so both must change together.
 * LoadStatus leaves the capacities, delays and start and maximum counts empty, to be filled in for
 * the new arena.
 */
#include "crusher/status/CrusherLevelStatus.h"

#include "crusher/level/CrusherLevelController.h"
#include "engine/core/Static.h"

#include <numeric>

using namespace Engine;

namespace Crusher {

namespace {

Static<CrusherLevelStatus> current;

} // namespace

CrusherLevelStatus& CrusherLevelStatus::Instance() {
    return *current;
}

CrusherLevelStatus& CrusherLevelStatus::LoadStatus() {
    CrusherLevelStatus& status = Instance();
    // Also clears the derived values, which would otherwise carry over from the previous arena.
    status = {};
    if (std::optional<CrusherLevelRecord> record = Read()) {
        static_cast<CrusherLevelRecord&>(status) = std::move(*record);
        // The total is not part of the record, so it is rebuilt from the loaded counts.
        status.SumAliveCount = std::reduce(status.AliveCount.begin(), status.AliveCount.end());
    }
    return status;
}

void CrusherLevelStatus::SaveStatus(CrusherLevelStatus& status) {
    status.Write();
    OnStatusUpdated.Raise();
}

void CrusherLevelStatus::OnSpawnEnemy(int building) {
    CrusherLevelStatus& status = Instance();
    ++status.SumAliveCount;
    ++status.SpawnedCount.at(building);
    ++status.AliveCount.at(building);
    // Comes before the save, so that the stored duration already reflects this spawn.
    RefreshEnemySpawnDelay(building);
    SaveStatus(status);
}

void CrusherLevelStatus::OnEatEnemy(int container) {
    CrusherLevelStatus& status = Instance();
    --status.SumAliveCount;
    --status.AliveCount.at(container);
    SaveStatus(status);
    RefreshEnemySpawnDelay(container);
    TryShowNextLevelPlatform();
    OnEnemyEaten.Raise();
}

void CrusherLevelStatus::RefreshEnemySpawnDelay(int building) {
    CrusherLevelStatus& status = Instance();
    // Without buildings the clamp below would have an upper bound of -1.
    if (status.BuildingsCapacity.empty()) {
        return;
    }
    const int index = Math::Clamp(building, 0, static_cast<int>(status.BuildingsCapacity.size()) - 1);
    const int leftCount = status.BuildingsCapacity[index] - status.SpawnedCount.at(index);
    const int freePlaces = status.BuildingsCapacity[index] - status.AliveCount.at(index);
    // With 10 places, 4 spawned and 7 alive, 6 are left to spawn but 3 places are free, so 3
    // count; at 2 seconds each that gives 6 seconds. With 12 spawned, leftCount is -2 and the
    // duration becomes -4.
    const int canSpawn = freePlaces < 0 ? 0 : std::min(freePlaces, leftCount);
    status.SpawnEnemiesDuration.at(index) = status.BuildingsDelay.at(index) * static_cast<float>(canSpawn);
}

void CrusherLevelStatus::SetBuildingState(BuildingState state, int building) {
    Instance().BuildingStates.at(building) = state;
    SaveStatus(Instance());
}

void CrusherLevelStatus::DestroyBuilding(int building) {
    SetBuildingState(BuildingState::Destroyed, building);
}

void CrusherLevelStatus::TryShowNextLevelPlatform() {
    if (Instance().IsEverythingEaten()) {
        CrusherLevelController::Current()->ShowPoint();
    }
}

int CrusherLevelStatus::EatenCount() const {
    // Whoever was there at the start or spawned since, and is no longer alive, was eaten: 5
    // spawned + 20 at the start - 8 alive = 17.
    return std::reduce(SpawnedCount.begin(), SpawnedCount.end()) + StartEnemyCount - SumAliveCount;
}

} // namespace Crusher
