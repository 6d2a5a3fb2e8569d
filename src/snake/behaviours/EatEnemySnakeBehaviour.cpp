/*
 * Carries out one bite: cuts the enemy if it was bitten near enough to the head, credits the
 * eater, and then sets up the swallowing. The cut comes first, so the lengths read later are those
 * of what is left to swallow. One suction speed, taken from that length, times both the bulge in
 * the eater's body and the vibration.
 */
#include "snake/behaviours/EatEnemySnakeBehaviour.h"

#include "framework/feedback/VibrationService.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "snake/behaviours/SuctionSnakeBehaviour.h"
#include "snake/config/SnakeConfig.h"
#include "snake/effects/NodesScaleEffect.h"
#include "snake/enemy/SnakeEnemyController.h"
#include "snake/level/ScaleTrigger.h"
#include "snake/model/SnakeModel.h"
#include "snake/movement/SnakeMovement.h"
#include "snake/movement/SuctionSnakeMovement.h"

namespace Snake {

using namespace Engine;
using namespace Infrastructure;

EatEnemySnakeBehaviour::EatEnemySnakeBehaviour(SnakeEnemyController& enemyController,
                                               SnakeControllerBase& playerController, int bittenPartIndex)
    : _enemyController(enemyController), _playerController(playerController), _bittenPartIndex(bittenPartIndex) {}

void EatEnemySnakeBehaviour::Behave() {
    const Configs::SnakeConfig& enemyConfig = _enemyController.SnakeConfig();
    auto& worth = _enemyController.Snake().RequireComponent<ScaleTrigger>();
    // This may kill the enemy, which is then still there to be read until the frame ends.
    if (_enemyController.Model().GetAbsoluteNodeLength(_bittenPartIndex) < enemyConfig.PartialBitePercent) {
        _enemyController.Slice(_bittenPartIndex);
    }

    worth.Init(_playerController.Level());
    worth.SetMinValue(1);
    worth.Execute(false, true);

    const Configs::SnakeConfig& playerConfig = _playerController.SnakeConfig();
    // Kept to at least one node's distance, because this length is a divisor below.
    const float playerLength = std::max(_playerController.Model().Length(), playerConfig.NodesDistance);
    const float enemyLength = _enemyController.Model().Length();
    const float suctionSpeed = enemyConfig.GetSuctionSpeed(enemyLength);
    // Dividing by the player's length turns world units into shares of its body. An enemy of
    // length 5 drawn in at 10 units a second by a player of length 20 gives a speed of 0.5 and a
    // length of 0.25.
    _playerController.Model().AddNodesScaleEffect(std::make_shared<SwallowScaleEffect>(
        suctionSpeed / playerLength, playerConfig.DefaultSwallowEffectScale, enemyLength / playerLength));
    Resolve<VibrationService>().ContinuousVibrate(VibrationPlaceType::EatEnemySnake, enemyLength / suctionSpeed);

    _enemyController.Movement().SetMovementModifier(Make<SuctionSnakeMovement>(_playerController.Snake()));
    // A local is enough, because the coroutine it starts is given the enemy controller and not
    // this object.
    SuctionSnakeBehaviour suction(Resolve<ICoroutineRunnerService>(), _enemyController);
    _enemyController.SetBehavior(suction);
}

} // namespace Snake
