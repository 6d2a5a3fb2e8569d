/*
 * Joins templates from ResourcesService with a parent and returns the new instance. The level and
 * the touch area go under fixed scene roots, while players, satellites and enemies go under the
 * root that the caller passes. Only the touch area is remembered; the other methods make a new
 * object on each call, and removing it is left to others.
 */
#include "framework/loading/GameObjectsService.h"

#include "crusher/configs/CrusherEnemiesConfig.h"
#include "crusher/enemies/StickmanEnemy.h"
#include "crusher/snake/CrusherSnakePlayer.h"
#include "crusher/snake/CrusherSnakeSatellite.h"
#include "framework/helpers/Constants.h"
#include "framework/input/InputHandler.h"
#include "snake/player/SnakePlayer.h"

namespace Infrastructure {

using namespace Engine;

InputHandler& GameObjectsService::InputHandler() {
    if (!_inputHandler) {
        const PrefabPtr prefab = _resourcesService.LoadResource<Prefab>(Constants::Paths::Common::INPUT_HANDLER, true);
        GameObject& area = Instantiate(prefab, &GameSceneReferences::UiRoot());
        // First among its siblings, the area lies behind the panels under the same root, so their
        // buttons get a press before it does.
        area.SetSiblingIndex(0);
        // The namespace is spelled out because inside this class the plain name means the method.
        _inputHandler = area.GetComponentInChildren<Infrastructure::InputHandler>();
    }
    return *_inputHandler;
}

GameObject& GameObjectsService::LoadLevel(const PrefabPtr& levelPrefab) const {
    // LevelsMangerService destroys the previous level itself before it asks for a new one.
    return Instantiate(levelPrefab, &GameSceneReferences::GameRoot());
}

Snake::SnakePlayer& GameObjectsService::SpawnPlayer(GameObject& root) const {
    return Instantiate<Snake::SnakePlayer>(_resourcesService.LoadPlayerPrefab(), &root);
}

Snake::CrusherSnakePlayer& GameObjectsService::SpawnCrasherPlayer(GameObject& root) const {
    return Instantiate<Snake::CrusherSnakePlayer>(_resourcesService.LoadCrusherPlayerPrefab(), &root);
}

Snake::CrusherSnakeSatellite& GameObjectsService::SpawnCrasherSatellite(GameObject& root) const {
    return Instantiate<Snake::CrusherSnakeSatellite>(_resourcesService.LoadCrusherSatellitePrefab(), &root);
}

Crusher::StickmanEnemy& GameObjectsService::SpawnStickmanEnemy(GameObject& root, Crusher::EnemyType enemyType) const {
    // The template is chosen by enemy type from the config, not by a loader of its own as for the
    // player.
    return Instantiate<Crusher::StickmanEnemy>(_resourcesService.CrusherEnemiesConfig().GetEnemy(enemyType), &root);
}

} // namespace Infrastructure
