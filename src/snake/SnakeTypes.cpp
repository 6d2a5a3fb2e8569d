/*
 * Lists the snake types for the engine's type registry by passing them to Engine::Types::Add as
 * template arguments. A new type that content should name needs its header included here and a
 * place in one of the calls.
 */
#include "snake/SnakeTypes.h"

#include "engine/assets/Types.h"
#include "snake/enemy/SnakeEnemy.h"
#include "snake/head/SnakeHead.h"
#include "snake/level/AlwaysLookAtCamera.h"
#include "snake/level/ScaleTrigger.h"
#include "snake/level/SnakeLevelPlaneController.h"
#include "snake/movement/PathSteeringHandler.h"
#include "snake/pillars/MoneyEmitter.h"
#include "snake/player/SnakePlayer.h"
#include "snake/projectiles/Bullet.h"
#include "snake/projectiles/ProjectilesBifurcator.h"
#include "snake/projectiles/Thrower.h"
#include "snake/triggers/EnemySnakeTrigger.h"
#include "snake/triggers/RoadElementTrigger.h"
#include "snake/triggers/SnakeFoodTrigger.h"
#include "snake/triggers/SnakeObstaclesTrigger.h"
#include "snake/triggers/SnakeTriggers.h"
#include "snake/triggers/SwitchCameraTrigger.h"
#include "snake/view/SnakePreviewController.h"

namespace Snake {

void RegisterSnakeTypes() {
    using Engine::Types::Add;

    Add<SnakePlayer, SnakeEnemy, PathSteeringHandler, ScaleTrigger>();
    // SnakeHeadAnimationEvents has no include of its own name; its declaration comes in through
    // one of the headers above, as with some others in this list. An include that looks unused may
    // therefore still be needed.
    Add<SnakeHead, SnakeHeadAnimationEvents, UI::SnakeLevelPlaneController, AlwaysLookAtCamera>();
    Add<SnakeTriggers, SnakeRotationTrigger, SnakePathTrigger, SnakeFoodTrigger, SnakeObstaclesTrigger>();
    Add<EnemySnakeTrigger, SwitchCameraTrigger>();
    Add<Thrower, Bullet, ProjectilesBifurcator, MoneyEmitter, MoneyEffectsController, SnakePreviewController>();
}

} // namespace Snake
