/*
 * Keeps a container's standing places and the stickmen on them in step. Init asks the derived
 * shape for points, SpawnEnemy takes a place, and RemoveEnemy gives it back.
 */
#include "crusher/spawners/EnemyContainer.h"

#include "crusher/configs/CrusherEnemiesConfig.h"
#include "crusher/enemies/StickmanEnemy.h"
#include "crusher/level/CrusherLevelController.h"
#include "crusher/snake/CrusherSnakePlayer.h"
#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"
#include "framework/loading/ResourcesService.h"

using namespace Engine;

namespace Crusher {

void EnemyContainer::Describe(Fields& fields) {
    fields("enemyType", EnemyType)("startCount", StartCount);
}

void EnemyContainer::OnLoaded() {
    // Stickmen that are counted but have no place could never be eaten, and the arena never finished.
    if (StartCount < 0 || StartCount > MaxCount()) {
        throw ContentError(Host().HierarchyPath() + ": startCount does not fit the places");
    }
}

void EnemyContainer::Init(Infrastructure::ResourcesService& resources, Snake::CrusherSnakePlayer& player,
                          CrusherLevelController& controller) {
    _resourcesService = resources;
    _player = player;
    LevelController = controller;
    // Starting from empty lists lets a repeated Init lay the places out afresh, all of them free.
    _enemies.clear();
    SpawnPlaces.clear();
    for (Vector3 point : LayOutPlaces()) {
        SpawnPlaces.push_back({Host().TransformPoint(point)});
    }
}

PrefabPtr EnemyContainer::GetExampleEnemy() const {
    return Resources().CrusherEnemiesConfig().GetEnemy(EnemyType);
}

StickmanEnemy& EnemyContainer::SpawnEnemy(const PrefabPtr& prefab, int place) {
    // Throws on a bad index before anything is instantiated.
    SpawnPlace& spawnPlace = SpawnPlaces.at(place);
    StickmanEnemy& enemy = Instantiate<StickmanEnemy>(prefab, &Host());
    enemy.SpawnZone = this;
    enemy.Host().SetPosition(spawnPlace.Position);
    enemy.Player = _player;
    enemy.Init();
    enemy.SpawnPlaceIndex = place;
    spawnPlace.Busy = true;
    _enemies.emplace_back(enemy);
    LevelController->Enemies.emplace_back(enemy);
    return enemy;
}

void EnemyContainer::SpawnEnemies(int count) {
    // Ten asked of six places makes six. Busy is not tested, so this belongs on a container that
    // is still empty.
    for (int place = 0; place < std::min(count, MaxCount()); ++place) {
        SpawnEnemy(GetExampleEnemy(), place);
    }
}

void EnemyContainer::RemoveEnemy(StickmanEnemy& enemy) {
    std::erase(_enemies, &enemy);
    // Reads the stickman's current index, so call this before it is given a place elsewhere. The
    // level controller's list is left alone.
    SpawnPlaces.at(enemy.SpawnPlaceIndex).Busy = false;
}

} // namespace Crusher
