/*
 * Waits on a trigger for the player's running snake and hands it to the derived finish. On entry
 * the handler unsubscribes, stores the player, tops up the body and starts the mechanics.
 * OnFinishLineEnter is raised last, so its listeners find the finish already under way.
 */
#include "levels/finish/LevelFinishControllerBase.h"

#include "engine/assets/Fields.h"
#include "framework/helpers/CollisionHandler.h"
#include "levels/level/PlayerContact.h"
#include "snake/config/SnakeConfig.h"
#include "snake/level/SnakeLevel.h"
#include "snake/model/SnakeModel.h"
#include "snake/player/SnakePlayer.h"
#include "snake/player/SnakePlayerController.h"

using namespace Engine;

namespace LevelElements {

void LevelFinishControllerBase::Describe(Fields& fields) {
    fields("finishHandler", _finishHandler);
}

GameObject& LevelFinishControllerBase::FinishPoint() const {
    return _finishHandler->Host();
}

void LevelFinishControllerBase::OnEnable() {
    _finishHandler->OnEnterTrigger.Add(this, &LevelFinishControllerBase::FinishEnter_Handler);
}

void LevelFinishControllerBase::OnDisable() {
    _finishHandler->OnEnterTrigger.Remove(this, &LevelFinishControllerBase::FinishEnter_Handler);
}

void LevelFinishControllerBase::FinishEnter_Handler(Collider& other) {
    Snake::SnakePlayer* player = nullptr;
    // A player without a running controller is turned away here, because AddRequiredNodes
    // dereferences that controller unchecked.
    if (_isClosed || !IsPlayer(other, player) || !player->SnakeController()) {
        return;
    }
    _finishHandler->OnEnterTrigger.Remove(this, &LevelFinishControllerBase::FinishEnter_Handler);
    _player = player;
    // Must precede the mechanics, since a finish may measure the snake by its node count as it
    // starts.
    AddRequiredNodes(*player);
    StartFinishMechanics(*player);
    RaiseOnFinishLineEnterEvent();
}

bool LevelFinishControllerBase::IsPlayer(const Collider& collider, Snake::SnakePlayer*& player) {
    player = FindPlayer(collider);
    return player != nullptr;
}

void LevelFinishControllerBase::AddRequiredNodes(Snake::SnakePlayer& snakePlayer) {
    const Snake::SnakePlayerController& controller = *snakePlayer.SnakeController();
    Snake::SnakeModel& model = controller.Model();
    model.ForceAddNodes(true);
    // Level 1 asks for nothing extra. At 10 nodes a level, level 3 asks for 20, so a snake of 14
    // gets 6 more.
    const int required = Math::SaturatingMultiply(controller.Level().CurrentSnakeLevel() - 1,
                                                  controller.SnakeConfig().LengthForOneLevel());
    if (required > model.NodesCount()) {
        model.AddNodesFromEnd(required - model.NodesCount());
    }
}

} // namespace LevelElements
