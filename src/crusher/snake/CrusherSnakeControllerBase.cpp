/*
 * Holds what the player's snake and its satellites have in common: building the body, remembering
 * a heading, and answering collisions. The layer of the touched object picks the handler, and a
 * stickman that may be eaten turns into bones, effects and a report to the level status. Steering
 * is left to the derived controllers, which pass their movement to Face.
 */
#include "crusher/snake/CrusherSnakeControllerBase.h"

#include "crusher/configs/CrusherUpgradesConfig.h"
#include "crusher/enemies/StickmanEnemy.h"
#include "crusher/services/CrusherPlayerService.h"
#include "crusher/snake/CrusherSnakeLevel.h"
#include "crusher/snake/CrusherSnakePlayer.h"
#include "crusher/snake/CrusherSnakeTriggers.h"
#include "crusher/snake/CrusherSnakeView.h"
#include "crusher/spawners/EnemyContainer.h"
#include "crusher/status/CrusherLevelStatus.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/feedback/VfxService.h"
#include "framework/feedback/VibrationService.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "levels/road/TriggersSequence.h"
#include "levels/visuals/Vfx.h"
#include "snake/effects/NodesScaleEffect.h"
#include "snake/model/SnakeModel.h"
#include "snake/physics/SnakePhysics.h"

using namespace Engine;
using namespace Infrastructure;
using namespace Crusher;

namespace Snake {

namespace {

// Types other than Small and Medium get the big splash.
std::string_view SplashEffect(EnemyType type) {
    using namespace Constants::Effects;
    return type == EnemyType::Small ? EAT_ENEMY_SMALL : type == EnemyType::Medium ? EAT_ENEMY_MEDIUM : EAT_ENEMY_BIG;
}

} // namespace

// The null test has to stay first, as the rest reads the enemy. An inactive stickman has already
// been eaten, and HandleStickman relies on SpawnZone being set. A full load of bones refuses the
// meal whichever snake is eating.
bool CrusherSnakeControllerBase::CanPerformEating(const StickmanEnemy* enemy) {
    return enemy && enemy->Host().IsActiveSelf() && enemy->SpawnZone && !Configs::CrusherUpgradesConfig::IsOverweight();
}

// The order of creation matters: the physics needs the base class's model, and the level needs
// both the model and the view made just before it.
CrusherSnakeControllerBase::CrusherSnakeControllerBase(const Configs::MovementConfig& movementConfig,
                                                       const Configs::SnakeConfig& snakeConfig, GameObject& snake)
    : SnakeControllerCore(movementConfig, snakeConfig, snake) {
    _physics = std::make_unique<SnakePhysics>(*_model, snakeConfig, GameObject::Create("SnakeParts", &snake));
    _view = std::make_unique<CrusherSnakeView>(snake, snakeConfig, _coroutineRunner);
    _level = std::make_unique<CrusherSnakeLevel>(snakeConfig, *_model, *_view, snake);
}

void CrusherSnakeControllerBase::Init() {
    SnakeControllerCore::Init();
    _level->ChangeSnakeLevel(false, TinyPlayerData::LengthLevel(), false);
}

// Casting to a reference throws std::bad_cast if the snake carries another kind of triggers, so a
// wrong prefab shows up here and not later as a null pointer.
CrusherSnakeTriggers& CrusherSnakeControllerBase::Triggers() const {
    return dynamic_cast<CrusherSnakeTriggers&>(SnakeControllerCore::Triggers());
}

// A zero movement keeps the old direction. A snake that stands still thus has a heading from which
// its next turn can start.
void CrusherSnakeControllerBase::Face(Vector3 movement) {
    const Vector3 direction = movement.Normalized();
    if (direction != Vector3::Zero) {
        _lastDirection = direction;
    }
}

Vector3 CrusherSnakeControllerBase::UpVector() const {
    return _model->GetCrusherUpVector();
}

void CrusherSnakeControllerBase::SnakeDied() {
    _view->StartFail();
    SnakeControllerCore::SnakeDied();
}

// Sorts contacts by physics layer; those on other layers are ignored. An object must therefore be
// on the STICKMEN layer to be eaten, even if it carries the right component.
void CrusherSnakeControllerBase::OnCollisionEnterTriggerHandler(Collider& other) {
    switch (other.Host().Layer()) {
    case Constants::PhysicsLayers::GATES:
        HandleTrigger(other);
        break;
    case Constants::PhysicsLayers::DAMAGERS:
        HandleDamagers(other);
        break;
    case Constants::PhysicsLayers::STICKMEN:
        HandleStickman(other);
        break;
    default:
        break;
    }
}

void CrusherSnakeControllerBase::OnDetectObstacle_Handler(Vector3 direction, Vector3 closestPoint) {
    SnakeControllerCore::OnDetectObstacle_Handler(direction, closestPoint);
    Log::Info("[OBSTACLES] Should push SnakeControllerBase");
}

void CrusherSnakeControllerBase::OnSliceSurvived(int keptCount, int initNodesCount) {
    Log::Info("[SLICE] missed:{}, init: {}", keptCount, initNodesCount);
}

void CrusherSnakeControllerBase::HandleTrigger(Collider& other) {
    if (const auto* gate = other.Host().GetComponent<LevelElements::TriggersSequence>()) {
        PlayGateFeedback(*gate);
    }
}

void CrusherSnakeControllerBase::HandleStickman(Collider& other) {
    auto* enemy = other.Host().GetComponent<StickmanEnemy>();
    // Stops a second meal when two snakes touch the same stickman: the first one deactivates it
    // below, and the check then fails for the other.
    if (!CanPerformEating(enemy)) {
        return;
    }
    // Bones are added after the capacity check, so it is the load before this meal that decides
    // whether it is allowed.
    TinyPlayerData::AddCurrency(CurrencyType::Bones, enemy->BonesCount());
    // Copied while SpawnZone is known to be set, because the index is still needed after
    // CleanLinksOnEatEnemy has run.
    const int container = enemy->SpawnZone->ContainerIndex;
    PlayEatEffects(*enemy);
    enemy->CleanLinksOnEatEnemy();
    enemy->Host().SetActive(false);
    // Reported last, when the stickman is already unlinked and inactive, so that whatever follows
    // from the count no longer finds it in play.
    CrusherLevelStatus::OnEatEnemy(container);
}

// Runs for satellites too. The splash and the body's scale effect belong to the snake that ate,
// while the bones label rises from the player's snake, whichever of them had the meal.
void CrusherSnakeControllerBase::PlayEatEffects(const StickmanEnemy& enemy) {
    // Without a player the label is left out and the other effects still play.
    if (const CrusherSnakePlayer* player = Resolve<CrusherPlayerService>().Player()) {
        player->SpawnBonesLabel(enemy.BonesCount());
    }
    const Vector3 mouth = _view->Head().ForwardEffectRoot().Position();
    _vfxService.SpawnEffectToPosition(SplashEffect(enemy.EnemyType()), mouth).Play();
    _model->AddNodesScaleEffect(enemy.GetScaleEffect());
    _vibrationService.Vibrate(VibrationPlaceType::Blobs);
}

} // namespace Snake
