/*
 * Runs a building from its first spawn to its collapse. Init lays out the places and starts a
 * coroutine that, after each wait, sends stickmen on to MovingZone, makes one more, or ends. The
 * level's OnEnemyEaten event makes the building check whether it is used up; if so, it pays the
 * reward and starts a second coroutine for the visible collapse. The counts are kept in
 * CrusherLevelStatus under ContainerIndex, not in the building.
 */
#include "crusher/spawners/CrusherEnemySpawnBuilding.h"

#include "crusher/configs/CrusherAssetLinksConfig.h"
#include "crusher/configs/CrusherUpgradesConfig.h"
#include "crusher/economy/CrusherRewardChest.h"
#include "crusher/enemies/StickmanEnemy.h"
#include "crusher/hud/ProgressLabel.h"
#include "crusher/level/CrusherLevelController.h"
#include "crusher/spawners/CrusherEnemySpawnZone.h"
#include "crusher/status/CrusherLevelStatus.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/feedback/VfxService.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "levels/visuals/Vfx.h"
#include "ui/counters/UICoinDataView.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

namespace {

// Shared by the forced state and the collapse tween, so that a ruin ends at the same depth either
// way.
constexpr Vector3 SinkOffset = Vector3::Down * 2.0f;

std::string_view AppearEffect(EnemyType type) {
    using namespace Constants::Effects;
    return type == EnemyType::Small    ? APPEAR_ENEMY_SMALL
           : type == EnemyType::Medium ? APPEAR_ENEMY_MEDIUM
                                       : APPEAR_ENEMY_BIG;
}

} // namespace

void BuildingDestroyDelays::Describe(Fields& fields) {
    fields("delayBeforeChangeState", DelayBeforeChangeState)("moveDownTime", MoveDownTime);
    fields("delayBeforeAddMoney", DelayBeforeAddMoney);
}

void CrusherEnemySpawnBuilding::Describe(Fields& fields) {
    EnemyContainer::Describe(fields);
    fields("spawnPoint", _spawnPoint)("mediumPoint", _mediumPoint)("maxSpawnCount", MaxSpawnCount);
    fields("rewardMoneyCount", RewardMoneyCount)("movingZone", MovingZone)("buildingStates", _buildingStates);
    fields("baseSpawnDelay", _baseSpawnDelay)("destroyDelays", _destroyDelays)("progress", _progress);
}

void CrusherEnemySpawnBuilding::OnCreate() {
    CrusherLevelStatus::OnEnemyEaten.Add(this, &CrusherEnemySpawnBuilding::OnEnemyEaten_Handler);
}

void CrusherEnemySpawnBuilding::Init(ResourcesService& resources, Snake::CrusherSnakePlayer& player,
                                     CrusherLevelController& controller) {
    // The places must be laid out before the spawn loop asks for a free one. Each call starts
    // another loop.
    EnemyContainer::Init(resources, player, controller);
    _progress->Bind(*this);
    StartCoroutine(Coroutine_Spawn());
}

float CrusherEnemySpawnBuilding::SpawnDelay() const {
    // A base of 2 seconds and a setting of 0.5 give 1 second. The spawn loop asks again every
    // round, so an upgrade counts from the next wait.
    return _baseSpawnDelay * Configs::CrusherUpgradesConfig::GetSetting(CrusherUpgrades::RecoveryRate).Value();
}

int CrusherEnemySpawnBuilding::FirstEmptyPlace() const {
    // Finds the lowest free index: busy, free, free gives 1. Check for -1 before spawning, as
    // SpawnEnemy throws on it.
    const auto place = std::ranges::find(SpawnPlaces, false, &SpawnPlace::Busy);
    return place == SpawnPlaces.end() ? -1 : static_cast<int>(place - SpawnPlaces.begin());
}

void CrusherEnemySpawnBuilding::SetState(Crusher::BuildingState state, bool forced) {
    BuildingState = state;
    for (std::size_t i = 0; i < _buildingStates.size(); ++i) {
        _buildingStates[i]->SetActive(i == static_cast<std::size_t>(state));
    }
    if (state == BuildingState::Destroyed && forced) {
        // Relative to where the look stands now, so a second forced call would sink it by another
        // 2 units.
        Look(state).SetLocalPosition(Look(state).LocalPosition() + SinkOffset);
    }
}

void CrusherEnemySpawnBuilding::UpdateProgress() {
    _progress->SetState(SpawnedCount(), MaxSpawnCount);
}

void CrusherEnemySpawnBuilding::SpawnEnemyInBuilding(const PrefabPtr& prefab, int place) {
    StickmanEnemy& enemy = SpawnEnemy(prefab, place);
    // SpawnEnemy has put it on its standing place; this moves it back to the door before the walk
    // begins.
    enemy.Host().SetPosition(_spawnPoint->Position());
    enemy.StateMachine().MoveToMediumZone(_mediumPoint->Position());
    UpdateProgress();
    Resolve<VfxService>().SpawnEffectToPosition(AppearEffect(EnemyType), _spawnPoint->Position()).Play();
}

GameObject& CrusherEnemySpawnBuilding::Look(Crusher::BuildingState state) const {
    return *_buildingStates.at(static_cast<std::size_t>(state));
}

int CrusherEnemySpawnBuilding::SpawnedCount() const {
    return CrusherLevelStatus::Instance().SpawnedCount.at(ContainerIndex);
}

Routine CrusherEnemySpawnBuilding::Coroutine_Spawn() {
    while (true) {
        const float delay = SpawnDelay();
        _progress->StartTimer(delay);
        co_await WaitSeconds(delay);
        // Looked at only when a wait ends, so a freeze set and lifted within one wait delays
        // nothing.
        if (Freeze) {
            continue;
        }
        // Fullness is tested before the quota, so a full building goes on sending stickmen out
        // after its last spawn. The loop ends only when a place is free and the quota is met.
        if (!HaveFreePlaces()) {
            TryToReleaseEnemies();
        } else if (SpawnedCount() < MaxSpawnCount) {
            CrusherLevelStatus::OnSpawnEnemy(ContainerIndex);
            SpawnEnemyInBuilding(GetExampleEnemy(), FirstEmptyPlace());
        } else {
            co_return;
        }
    }
}

void CrusherEnemySpawnBuilding::TryToReleaseEnemies() {
    // The zone's free count leaves out stickmen sent there earlier, so the loop below still has to
    // test each place's Busy flag.
    if (!MovingZone || !MovingZone->HaveFreePlaces()) {
        return;
    }
    std::vector<int>& aliveCount = CrusherLevelStatus::Instance().AliveCount;
    for (int place = 0; place < MovingZone->MaxCount() && !Enemies().empty(); ++place) {
        if (!MovingZone->SpawnPlaces[place].Busy) {
            // The front one has stood here longest. With five stickmen and three free places, the
            // first three leave and two stay.
            StickmanEnemy& enemy = *Enemies().front();
            RemoveEnemy(enemy);
            enemy.StateMachine().ChangeZone(*MovingZone, place);
            --aliveCount.at(ContainerIndex);
            ++aliveCount.at(MovingZone->ContainerIndex);
        }
    }
}

void CrusherEnemySpawnBuilding::OnEnemyEaten_Handler() {
    const bool isEmpty = Enemies().empty() && (!MovingZone || MovingZone->Enemies().empty());
    // The event is not tied to this building, so it tests its own state. Leaving Default below
    // also keeps a later event from paying twice.
    if (BuildingState == BuildingState::Default && SpawnedCount() == MaxSpawnCount && isEmpty) {
        CrusherLevelStatus::DestroyBuilding(ContainerIndex);
        // Paid with the saved ruin, so that leaving during the collapse loses nothing; only the counter waits for it.
        TinyPlayerData::AddCoins(RewardMoneyCount);
        SetState(BuildingState::Destroyed, false);
        StartCoroutine(Coroutine_Destroy());
    }
}

Routine CrusherEnemySpawnBuilding::Coroutine_Destroy() {
    if (Collider* collider = Look(BuildingState::Exhousted).GetComponent<Collider>()) {
        collider->SetEnabled(false);
    }
    Resolve<VfxService>().SpawnEffectToPosition(Constants::Effects::HOUSE_DESTROY, Host().Position()).Play();
    co_await WaitSeconds(_destroyDelays.DelayBeforeChangeState);

    CrusherLevelStatus::DestroyBuilding(ContainerIndex);
    LevelController->UpdateNavMesh();
    SetState(BuildingState::Destroyed, false);
    GameObject& ruin = Look(BuildingState::Destroyed);
    // Not awaited, so the chest appears as the ruin starts to sink. With the default delays the
    // sinking begins after 1 second and ends at 1.8, and the counter follows at 2.
    Tweens::LocalMove(ruin, ruin.LocalPosition() + SinkOffset, _destroyDelays.MoveDownTime);
    const PrefabPtr chest = Resources().CrusherAssetLinksConfig().Chest;
    // A child of the building, not of the ruin, so it does not sink along.
    Instantiate<CrusherRewardChest>(chest, Host().Position(), Quaternion::Identity, &Host())
        .Initialize(RewardMoneyCount);
    co_await WaitSeconds(_destroyDelays.DelayBeforeAddMoney);

    // Adds no coins; it only shows the total that was paid when the collapse began.
    UI::UICoinDataView::Instance->OnCurrencyChanged_Handler(TinyPlayerData::Coins());
}

void CrusherDestroyableBuildingZone::Describe(Fields& fields) {
    fields("building", Building);
}

} // namespace Crusher
