#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "framework/hub/IService.h"

namespace Configs {
struct CrusherMovementConfig;
}

namespace Infrastructure {
class AdsService;
class CrusherPlayerService;
class GameObjectsService;
class IInputService;
class ResourcesService;
} // namespace Infrastructure

namespace Crusher {

class CrusherLevelsMangerService;

/// Turns an arena, the player's snake and its satellites into one run.
class CrusherGameService final : public Infrastructure::IService, public Engine::Object {
public:
    Engine::Event<> OnGameStarted;
    /// These two are raised only between StartGame and StopGame.
    Engine::Event<> OnPlayerWin;
    Engine::Event<> OnPlayerLose;

    /// A place of the formation behind the snake: centred rows of 2, 3, 4 and so on without end.
    static Engine::Vector3 GetSatelliteOffset(const Configs::CrusherMovementConfig& config, int index);

    CrusherGameService(Infrastructure::IInputService& inputService, CrusherLevelsMangerService& levelsService,
                       Infrastructure::CrusherPlayerService& playerService, Infrastructure::AdsService& adsService,
                       Infrastructure::ResourcesService& resourcesService,
                       Infrastructure::GameObjectsService& gameObjectsService);

    void Dispose() override { Unsubscribe(); }

    /// Places and fills the current arena, and lets input in. Only the first load of a visit spawns the snakes.
    void LoadGame();
    void StartGame();
    void StopGame();

    void SpawnSatellites();
    void SpawnSatellite(int index);

private:
    void SpawnSatelliteOnUpgrade(int level) { SpawnSatellite(level - 1); }
    void OnPlayerDied_Handler() { OnPlayerLose.Raise(); }
    void OnPlayerWon_Handler() { OnPlayerWin.Raise(); }
    void Unsubscribe();
    void EnableAdsIfShould();

    Infrastructure::IInputService& _inputService;
    CrusherLevelsMangerService& _levelsService;
    Infrastructure::CrusherPlayerService& _playerService;
    Infrastructure::AdsService& _adsService;
    Infrastructure::ResourcesService& _resourcesService;
    Infrastructure::GameObjectsService& _gameObjectsService;

    /// The sum of the satellites' start delays so far.
    float _deltaPhase = 0.0f;
};

} // namespace Crusher
