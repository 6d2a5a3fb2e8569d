/*
 * Connects a snake's sensors to the hub's own events and hands each sensor the snake's position
 * and direction. Initialize builds both the list of sensors and the subscriptions, so the Update
 * methods reach nothing before it. After OnDisable has dropped the subscriptions, nothing is
 * relayed until Initialize runs again.
 */
#include "snake/triggers/SnakeTriggers.h"

#include "engine/assets/Fields.h"
#include "snake/triggers/EnemySnakeTrigger.h"
#include "snake/triggers/RoadElementTrigger.h"
#include "snake/triggers/SnakeFoodTrigger.h"
#include "snake/triggers/SnakeObstaclesTrigger.h"

namespace Snake {

using namespace Engine;

void SnakeTriggers::Describe(Fields& fields) {
    fields("rotationTrigger", _rotationTrigger)("snakeFoodTrigger", _snakeFoodTrigger);
    fields("enemySnakeTrigger", _enemySnakeTrigger);
}

void SnakeTriggers::Initialize() {
    // Replacing the owner ends the subscriptions of an earlier call, so a repeated Initialize does
    // not report everything twice.
    _subscriptions = std::make_unique<Object>();
    _updateableTriggers.clear();
    // An absent sensor is skipped here, so it gets neither a subscription nor a place in the list.
    const auto connect = [this](auto* sensor, auto event, auto handler) {
        if (sensor) {
            _updateableTriggers.emplace_back(sensor);
            (sensor->*event).Add(_subscriptions.get(), handler);
        }
    };
    const auto relayTo = [](auto& event) { return [&event](auto&&... arguments) { event.Raise(arguments...); }; };

    connect(_rotationTrigger.Get(), &SnakeRotationTrigger::OnTriggered, relayTo(OnSnakeMovementChanged));
    // Food goes through the virtual handler instead of a plain relay, so that a subclass can step
    // in before the event is raised.
    connect(_snakeFoodTrigger.Get(), &SnakeFoodTrigger::OnFoodInsideArea,
            [this](bool isInside) { OnFoodInsideArea_Handler(isInside); });
    connect(_enemySnakeTrigger.Get(), &EnemySnakeTrigger::OnTriggered, relayTo(OnSnakeEnemy));
    connect(Host().GetComponent<SnakeObstaclesTrigger>(), &SnakeObstaclesTrigger::OnObstaclesCollide,
            relayTo(OnDetectObstacle));
    connect(Host().GetComponent<SnakePathTrigger>(), &SnakePathTrigger::OnTriggered, relayTo(OnSnakeMovementChanged));
}

void SnakeTriggers::UpdatePosition(Vector3 position) {
    for (ISnakeTrigger* sensor : _updateableTriggers) {
        // The list starts without nulls, so an empty reference means the sensor has gone since
        // Initialize.
        if (sensor) {
            sensor->SetPosition(position);
        }
    }
}

void SnakeTriggers::UpdateDirection(Vector3 direction) {
    for (ISnakeTrigger* sensor : _updateableTriggers) {
        if (sensor) {
            sensor->SetDirection(direction);
        }
    }
}

} // namespace Snake
