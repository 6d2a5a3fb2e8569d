/*
 * Sets up an arena's buildings and zones, and either starts it afresh or restores it from the
 * saved status. InitLevelSpawners is the entry: it indexes the containers, recomputes the totals,
 * picks one of the two ways and saves the result. The status keeps its counts in lists indexed by
 * ContainerIndex, so the order of the containers ties the scene to the saved data. The rest
 * rebuilds the navigation mesh and shows or hides the way to the next level.
 */
#include "crusher/level/CrusherLevelController.h"

#include "crusher/economy/CrusherSellBonesPoint.h"
#include "crusher/economy/CrusherUpgradesPoint.h"
#include "crusher/level/CrusherArena.h"
#include "crusher/level/CrusherNextLevelPoint.h"
#include "crusher/services/CrusherLevelsMangerService.h"
#include "crusher/snake/CrusherSnakePlayer.h"
#include "crusher/spawners/CrusherEnemySpawnBuilding.h"
#include "crusher/spawners/CrusherEnemySpawnZone.h"
#include "crusher/status/CrusherLevelStatus.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/navigation/Navigation.h"
#include "framework/configs/StyleConfig.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "framework/screens/ScreenService.h"
#include "snake/level/SnakeLevel.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

namespace {

/// Adds what `building` produced in `seconds`: its moving zone fills up first, and the rest stays inside.
void CatchUp(CrusherLevelStatus& status, const CrusherEnemySpawnBuilding& building, double seconds) {
    const int index = building.ContainerIndex;
    const CrusherEnemySpawnZone* zone = building.MovingZone;
    // Free places in the moving zone. Buildings are caught up one after another, so one that
    // shares a zone sees what the earlier ones have already added.
    const int room = zone ? zone->MaxCount() - status.AliveCount.at(zone->ContainerIndex) : 0;
    // The smallest of three limits: time, quota and space. Say 60 seconds at a delay of 5 allow
    // 12, a quota of 20 with 12 spawned leaves 8, and 3 places in the zone plus 4 inside leave 7.
    // Then 7 are produced, 3 for the zone and 4 for the building. Fits has already ensured that
    // quota and space are not negative, and a destroyed building has no quota left.
    const int produced =
        std::min({Math::ToInt(seconds / building.SpawnDelay()), building.MaxSpawnCount - status.SpawnedCount[index],
                  room + building.MaxCount() - status.AliveCount[index]});
    const int toZone = std::min(room, produced);
    if (zone) {
        status.AliveCount[zone->ContainerIndex] += toZone;
    }
    status.AliveCount[index] += produced - toZone;
    status.SumAliveCount += produced;
    status.SpawnedCount[index] += produced;
}

} // namespace

Ref<CrusherLevelController> CrusherLevelController::Current() {
    return Resolve<CrusherLevelsMangerService>().CurrentLevelController();
}

void CrusherLevelController::Describe(Fields& fields) {
    LevelControllerBase::Describe(fields);
    fields("arenaParent", _arenaParent)("sellBonesPoint", _sellBonesPoint);
    fields("upgradePoint", _upgradePoint)("nextLevelPoint", _nextLevelPoint);
}

GameObject& CrusherLevelController::EnemiesParent() const {
    return *CrusherArena->EnemyParent;
}

void CrusherLevelController::ApplyStyle(const Configs::StyleConfig& style) {
    Log::Info("==> Apply [{}] style to level <==", style.Name());
    LevelControllerBase::ApplyStyle(style);
}

void CrusherLevelController::InitLevelSpawners(Snake::CrusherSnakePlayer& player, CrusherLevelStatus& status,
                                               int levelIndex) {
    // Comes first, because it fills the lists and the indices that the rest of this method reads.
    InitSpawnPoints(player);

    status.StartEnemyCount = 0;
    for (const EnemyContainer* container : _containers) {
        status.StartEnemyCount += container->StartCount;
    }
    // The total that can ever appear: those present at the start plus each building's quota. Start
    // counts of 5 and 3 with quotas of 10 and 12 make 30.
    status.MaxEnemyCount = status.StartEnemyCount;
    status.BuildingsCapacity.clear();
    status.BuildingsDelay.clear();
    for (const CrusherEnemySpawnBuilding* building : SpawnBuildings) {
        status.MaxEnemyCount += building->MaxSpawnCount;
        status.BuildingsCapacity.push_back(building->MaxCount());
        status.BuildingsDelay.push_back(building->SpawnDelay());
    }

    // A saved status is used only for the same level and only if its counts still fit the scene;
    // otherwise the level starts over.
    if (levelIndex == status.LevelIndex && Fits(status)) {
        RestoreLevel(status);
    } else {
        StartLevel(status, levelIndex);
    }

    // Done after both branches, since they settle the counts and states of the buildings.
    for (CrusherEnemySpawnBuilding* building : SpawnBuildings) {
        building->UpdateProgress();
        CrusherLevelStatus::RefreshEnemySpawnDelay(building->ContainerIndex);
    }
    CrusherLevelStatus::SaveStatus(status);
}

void CrusherLevelController::InitSpawnPoints(Snake::CrusherSnakePlayer& player) {
    const auto buildings = EnemiesParent().GetComponentsInChildren<CrusherEnemySpawnBuilding>();
    const auto zones = EnemiesParent().GetComponentsInChildren<CrusherEnemySpawnZone>();
    SpawnBuildings.assign(buildings.begin(), buildings.end());
    SpawnZones.assign(zones.begin(), zones.end());
    // Buildings must stay ahead of zones. A building's ContainerIndex then serves both the lists
    // of all containers and the shorter ones that cover buildings only, such as SpawnedCount. With
    // 3 buildings and 2 zones, the buildings get 0 to 2 and the zones 3 and 4.
    _containers.assign(buildings.begin(), buildings.end());
    _containers.insert(_containers.end(), zones.begin(), zones.end());

    int index = 0;
    for (EnemyContainer* container : _containers) {
        container->ContainerIndex = index++;
        container->Init(Resolve<ResourcesService>(), player, *this);
    }
    // Emptied before StartLevel or RestoreLevel spawns anyone, so that stickmen of an earlier
    // set-up do not stay listed.
    Enemies.clear();
}

bool CrusherLevelController::Fits(const CrusherLevelStatus& status) const {
    // The sizes are compared first, because the checks below index AliveCount and BuildingStates
    // by ContainerIndex.
    if (status.BuildingStates.size() != SpawnBuildings.size() || status.AliveCount.size() != _containers.size()) {
        return false;
    }
    const auto hasPlaces = [&](const EnemyContainer* container) {
        return status.AliveCount[container->ContainerIndex] <= container->MaxCount();
    };
    const auto keepsToQuota = [&](const CrusherEnemySpawnBuilding* building) {
        const int spawned = status.SpawnedCount[building->ContainerIndex];
        const bool isDestroyed = status.BuildingStates[building->ContainerIndex] == BuildingState::Destroyed;
        // A destroyed building must have used up its quota exactly; one that still stands may have
        // spawned fewer.
        return isDestroyed ? spawned == building->MaxSpawnCount : spawned <= building->MaxSpawnCount;
    };
    return std::ranges::all_of(_containers, hasPlaces) && std::ranges::all_of(SpawnBuildings, keepsToQuota) &&
           status.EatenCount() >= 0;
}

void CrusherLevelController::StartLevel(CrusherLevelStatus& status, int levelIndex) {
    status.LevelIndex = levelIndex;
    // The per-building lists are sized anew here, before any spawning, so nothing remains from
    // another level with a different number of buildings.
    status.SpawnedCount.assign(SpawnBuildings.size(), 0);
    status.BuildingStates.assign(SpawnBuildings.size(), BuildingState::Default);
    status.SpawnEnemiesDuration.assign(SpawnBuildings.size(), 0.0f);

    for (CrusherEnemySpawnZone* zone : SpawnZones) {
        zone->SpawnEnemies(zone->StartCount);
    }
    for (CrusherEnemySpawnBuilding* building : SpawnBuildings) {
        building->SpawnEnemies(building->StartCount);
        building->SetState(BuildingState::Default, false);
    }

    // Filled in the order of _containers, so that a position in the list equals the
    // ContainerIndex.
    status.AliveCount.clear();
    for (const EnemyContainer* container : _containers) {
        status.AliveCount.push_back(container->StartCount);
    }
    // Relies on the sum that InitLevelSpawners has just computed from the same start counts.
    status.SumAliveCount = status.StartEnemyCount;
    HidePoint();
}

void CrusherLevelController::RestoreLevel(CrusherLevelStatus& status) {
    // Read once, so that all buildings catch up over the same span of time.
    const double elapsed = status.ElapsedSeconds();
    for (CrusherEnemySpawnBuilding* building : SpawnBuildings) {
        CatchUp(status, *building, elapsed);
        building->SetState(status.BuildingStates[building->ContainerIndex], true);
    }

    const auto isDestroyed = [](BuildingState state) { return state == BuildingState::Destroyed; };
    // With nobody left to eat, nothing would ever show the point beside a building that still stands.
    if (std::ranges::all_of(status.BuildingStates, isDestroyed) || status.IsEverythingEaten()) {
        ShowPoint();
    } else {
        HidePoint();
    }

    // Spawning waits until the loop over the buildings has ended, because catching up one building
    // can also raise the count of its moving zone.
    for (EnemyContainer* container : _containers) {
        container->SpawnEnemies(status.AliveCount[container->ContainerIndex]);
    }
}

void CrusherLevelController::UpdateNavMesh() {
    // The old data goes first, so that the new meshes do not lie on top of the previous ones.
    Navigation::RemoveAllData();
    for (NavMeshSurface* surface : Host().GetComponentsInChildren<NavMeshSurface>()) {
        surface->BuildNavMesh();
    }
}

void CrusherLevelController::ShowPoint() {
    Resolve<ScreenService>().ShowMessageByType(UI::CanvasMessageType::NextLevel);
    _nextLevelPoint->Show();
}

void CrusherLevelController::HidePoint() {
    _nextLevelPoint->Hide();
}

bool CrusherLevelController::TryDrown(GameObject& object) {
    // Only the object that itself carries the player component counts. For anything else nothing
    // is changed and the result is false.
    const auto* player = object.GetComponent<Snake::CrusherSnakePlayer>();
    if (player) {
        player->SnakeController().Level().SetLevelPlaneActive(false);
    }
    return player != nullptr;
}

} // namespace Crusher
