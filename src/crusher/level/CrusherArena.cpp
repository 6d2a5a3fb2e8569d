/*
 * Pauses and resumes an arena by switching its stickmen's agents and its buildings' spawning.
 * Freeze records whom it stopped, and Activate works from those lists, so the two belong together
 * in that order.
 */
#include "crusher/level/CrusherArena.h"

#include "crusher/enemies/StickmanEnemy.h"
#include "crusher/level/CrusherLevelController.h"
#include "crusher/spawners/CrusherEnemySpawnBuilding.h"
#include "engine/assets/Fields.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Crusher {

void CrusherArena::Describe(Engine::Fields& fields) {
    fields("enemyParent", EnemyParent);
}

void CrusherArena::Freeze() {
    // Gathered anew at each Freeze; whatever is added to the arena afterwards is not touched by
    // Activate.
    const auto enemies = Host().GetComponentsInChildren<StickmanEnemy>();
    const auto buildings = Host().GetComponentsInChildren<CrusherEnemySpawnBuilding>();
    _enemies.assign(enemies.begin(), enemies.end());
    _buildings.assign(buildings.begin(), buildings.end());
    SetFrozen(true);
}

void CrusherArena::Activate() {
    SetFrozen(false);
    // This rebuilds the mesh of the current level, so the arena's level must already be the
    // current one.
    CrusherLevelController::Current()->UpdateNavMesh();
}

void CrusherArena::SetFrozen(bool isFrozen) {
    for (const auto& enemy : _enemies) {
        enemy->Agent->SetEnabled(!isFrozen);
    }
    for (const auto& building : _buildings) {
        building->Freeze = isFrozen;
    }
}

} // namespace Crusher
