/*
 * Sets up a satellite snake: it starts a controller tied to the player and to a place in the
 * formation, then puts on the selected hat and skin.
 */
#include "crusher/snake/CrusherSnakeSatellite.h"

#include "framework/configs/GameConfig.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"

using namespace Engine;
using namespace Infrastructure;

namespace Snake {

// The snake config is the satellites' own, while the movement configs are the ones the player's
// snake uses. The new controller is returned so that the caller can go on to InitStartMove.
CrusherSnakeSatelliteController& CrusherSnakeSatellite::Init(CrusherSnakePlayer& player, Vector3 offset) {
    const Configs::GameConfig& config = Resolve<ResourcesService>().GameConfig();
    StartController(Make<CrusherSnakeSatelliteController>(player, offset, config.CrusherSatelliteSnakeConfig,
                                                          config.MovementConfig, config.CrusherMovementConfig, Host()));
    WearSelectedHat(SnakeController());
    WearSelectedSkin(SnakeController());
    return SnakeController();
}

// The cast relies on Init having started a controller of this type.
CrusherSnakeSatelliteController& CrusherSnakeSatellite::SnakeController() const {
    return static_cast<CrusherSnakeSatelliteController&>(*CurrentController());
}

} // namespace Snake
