#pragma once

#include "crusher/spawners/EnemyContainer.h"
#include "crusher/status/CrusherLevelRecord.h"

namespace Crusher {

class CrusherEnemySpawnZone;
class ProgressLabel;

/// The timings of a collapse, in seconds.
struct BuildingDestroyDelays {
    void Describe(Engine::Fields& fields);

    float DelayBeforeChangeState = 1.0f;
    float MoveDownTime = 0.8f;
    float DelayBeforeAddMoney = 1.0f;
};

/// Produces stickmen one at a time up to its quota, and collapses into a reward chest when they are all gone.
class CrusherEnemySpawnBuilding : public EnemyContainer {
public:
    void Describe(Engine::Fields& fields) override;
    /// Also starts the spawning.
    void Init(Infrastructure::ResourcesService& resources, Snake::CrusherSnakePlayer& player,
              CrusherLevelController& controller) override;

    /// Seconds between spawns at the current RecoveryRate level.
    float SpawnDelay() const;
    /// -1 when every place is busy.
    int FirstEmptyPlace() const;

    /// Shows the look of `state`; a forced Destroyed one is sunk at once.
    void SetState(Crusher::BuildingState state, bool forced);
    void UpdateProgress();
    /// Makes a stickman that walks out of the door to `place`.
    void SpawnEnemyInBuilding(const Engine::PrefabPtr& prefab, int place);

    /// The quota.
    int MaxSpawnCount = 0;
    int RewardMoneyCount = 0;
    /// Takes the stickmen of a full building; may be null.
    Engine::Ref<CrusherEnemySpawnZone> MovingZone;
    /// While set, nobody is produced or sent on.
    bool Freeze = false;
    Crusher::BuildingState BuildingState = Crusher::BuildingState::Default;

private:
    void OnCreate() override;
    void OnEnemyEaten_Handler();

    Engine::GameObject& Look(Crusher::BuildingState state) const;
    int SpawnedCount() const;
    void TryToReleaseEnemies();
    Engine::Routine Coroutine_Spawn();
    Engine::Routine Coroutine_Destroy();

    /// The door, and where a new stickman walks first.
    Engine::Ref<Engine::GameObject> _spawnPoint;
    Engine::Ref<Engine::GameObject> _mediumPoint;
    /// One look for each BuildingState.
    std::vector<Engine::Ref<Engine::GameObject>> _buildingStates;
    float _baseSpawnDelay = 2.0f;
    BuildingDestroyDelays _destroyDelays;
    Engine::Ref<ProgressLabel> _progress;
};

/// Marks the ground of a building that can be destroyed.
class CrusherDestroyableBuildingZone final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<CrusherEnemySpawnBuilding> Building;
};

} // namespace Crusher
