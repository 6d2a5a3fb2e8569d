#pragma once

#include "framework/configs/ScreensConfig.h"
#include "framework/loading/ResourcesService.h"
#include "framework/startup/GameSceneReferences.h"

namespace Crusher {
class StickmanEnemy;
enum class EnemyType;
} // namespace Crusher

namespace Snake {
class CrusherSnakePlayer;
class CrusherSnakeSatellite;
class SnakePlayer;
} // namespace Snake

namespace Infrastructure {

class InputHandler;

/// Makes objects from templates under the right roots.
class GameObjectsService final : public IService, public Engine::Object {
public:
    explicit GameObjectsService(ResourcesService& resourcesService) : _resourcesService(resourcesService) {}

    /// The touch area, made on first use behind every panel.
    Infrastructure::InputHandler& InputHandler();

    /// Under the game root.
    Engine::GameObject& LoadLevel(const Engine::PrefabPtr& levelPrefab) const;
    Snake::SnakePlayer& SpawnPlayer(Engine::GameObject& root) const;
    Snake::CrusherSnakePlayer& SpawnCrasherPlayer(Engine::GameObject& root) const;
    Snake::CrusherSnakeSatellite& SpawnCrasherSatellite(Engine::GameObject& root) const;
    Crusher::StickmanEnemy& SpawnStickmanEnemy(Engine::GameObject& root, Crusher::EnemyType enemyType) const;

    /// Under the UI root.
    template <class TScreen>
    TScreen& LoadScreen() const {
        return Engine::Instantiate<TScreen>(_resourcesService.ScreensConfig().GetScreenByType<TScreen>(),
                                            &GameSceneReferences::UiRoot());
    }

private:
    ResourcesService& _resourcesService;
    Engine::Ref<Infrastructure::InputHandler> _inputHandler;
};

} // namespace Infrastructure
