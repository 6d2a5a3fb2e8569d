/*
 * Sets up the player's snake from the configs, keeps the list of its satellites, and shows labels
 * for coins and bones gained. Init has to run before the controller or the labels are used,
 * because both go through the controller that it creates.
 */
#include "crusher/snake/CrusherSnakePlayer.h"

#include "crusher/economy/CrusherPlusCurrencyLabel.h"
#include "crusher/snake/CrusherSnakeSatellite.h"
#include "engine/assets/Fields.h"
#include "framework/configs/GameConfig.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "snake/model/SnakeModel.h"

using namespace Engine;
using namespace Infrastructure;

namespace Snake {

void CrusherSnakePlayer::Describe(Fields& fields) {
    fields("satellitePoints", SatellitePoints);
    fields("crusherCoinsLabel", _crusherCoinsLabel)("crusherBonesLabel", _crusherBonesLabel);
}

void CrusherSnakePlayer::Init() {
    const Configs::GameConfig& config = Resolve<ResourcesService>().GameConfig();
    StartController(Make<CrusherSnakePlayerController>(config.CrusherSnakeConfig, config.MovementConfig,
                                                       config.CrusherMovementConfig, Host()));
    // The hat and the skin are put on through the controller, so StartController must come before
    // them.
    WearSelectedHat(SnakeController());
    WearSelectedSkin(SnakeController());
}

// The unchecked cast holds because Init starts a controller of exactly this type. Before Init
// there is none to dereference.
CrusherSnakePlayerController& CrusherSnakePlayer::SnakeController() const {
    return static_cast<CrusherSnakePlayerController&>(*CurrentController());
}

void CrusherSnakePlayer::AddSatellite(CrusherSnakeSatellite& satellite) {
    _satellites.emplace_back(satellite);
    // A satellite takes itself off the list when it dies, and the others keep their order. The
    // lambda may hold it by reference, as it is stored in an event of that same satellite.
    satellite.OnPlayerDied.Add(this, [this, &satellite] { std::erase(_satellites, &satellite); });
}

// The label is scaled by the snake's present node scale, so it stays in proportion as the snake
// grows.
void CrusherSnakePlayer::SpawnMoneyLabel(int amount) const {
    _crusherCoinsLabel->SpawnLabel(amount, SnakeController().Model().NodeScaleMultiplier());
}

void CrusherSnakePlayer::SpawnBonesLabel(int amount) const {
    _crusherBonesLabel->SpawnLabel(amount, SnakeController().Model().NodeScaleMultiplier());
}

} // namespace Snake
