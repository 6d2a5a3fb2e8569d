/*
 * Each frame looks for enemy colliders in a box ahead of the snake, picks one of at most ten and
 * raises OnTriggered with its enemy and a node index. The box starts from the position set through
 * SetPosition, but takes its heading and rotation from the host.
 */
#include "snake/triggers/EnemySnakeTrigger.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "snake/enemy/SnakeEnemy.h"
#include "snake/model/SnakeModel.h"

namespace Snake {

using namespace Engine;

void EnemySnakeTrigger::Describe(Fields& fields) {
    fields("raycastRoot", _raycastRoot)("layerMask", _layerMask)("zoneZShift", _zoneZShift)("overlapBox", _overlapBox);
}

void EnemySnakeTrigger::Update() {
    std::array<Collider*, 10> found{};
    const Vector3 center = Position() + Host().Forward() * _zoneZShift;
    // The factor 0.5 turns full sizes into half sizes: at scale 2, a width of 0.2 gives a half
    // width of 0.2.
    const Vector3 halfSize = _overlapBox * (_raycastRoot->LossyScale().x * 0.5f);
    const int count = Physics::OverlapBox(center, halfSize, Host().Rotation(), _layerMask, found);

    const GameObject* nearest = nullptr;
    for (const Collider* collider : std::span(found).first(count)) {
        // Nearest means the lowest world z, not the shortest distance, and a tie goes to the later
        // collider.
        if (!nearest || collider->Host().Position().z <= nearest->Position().z) {
            nearest = &collider->Host();
        }
    }
    if (!nearest) {
        return;
    }
    if (auto* enemy = nearest->Parent() ? nearest->Parent()->GetComponent<SnakeEnemy>() : nullptr) {
        OnTriggered.Raise(*enemy, enemy->Controller().Model().FindPartIndex(nearest));
    }
    // A collider on the enemy's own object is no part to look up, so it counts as index 0.
    if (auto* enemy = nearest->GetComponent<SnakeEnemy>()) {
        OnTriggered.Raise(*enemy, 0);
    }
}

} // namespace Snake
