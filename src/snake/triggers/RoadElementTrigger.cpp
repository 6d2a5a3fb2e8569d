/*
 * Probes a box ahead of the host each frame and raises OnTriggered the first time a road element
 * yields a movement. The base class does the search and remembers the elements already used; the
 * subclasses only turn an object into a movement through MovementOf.
 */
#include "snake/triggers/RoadElementTrigger.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "levels/road/PathElement.h"
#include "levels/road/RotationElement.h"
#include "snake/movement/RotationMovement.h"

namespace Snake {

using namespace Engine;

namespace {

constexpr float HalfWidth = 0.1f;
constexpr float HalfHeight = 0.5f;

} // namespace

void RoadElementTrigger::Describe(Fields& fields) {
    fields("layerMask", _layerMask)("detectionDistance", _detectionDistance);
}

void RoadElementTrigger::Update() {
    std::array<Collider*, 1> found{};
    const Vector3 halfSize{HalfWidth, HalfHeight, _detectionDistance * 0.5f};
    // The box is centred one unit ahead whatever its length: a detection distance of 1 covers 0.5
    // to 1.5 units ahead, and a distance of 2 covers 0 to 2.
    if (Physics::OverlapBox(Host().Position() + Host().Forward(), halfSize, Host().Rotation(), _layerMask, found) ==
        0) {
        return;
    }
    GameObject& element = found[0]->Host();
    if (std::ranges::count(_usedTriggers, element.InstanceId()) > 0) {
        return;
    }
    // An element is marked as used only once it has given a movement; one that gives null is asked
    // again next frame.
    if (const auto movement = MovementOf(element)) {
        _usedTriggers.push_back(element.InstanceId());
        OnTriggered.Raise(movement);
    }
}

std::shared_ptr<ISnakeMovement> SnakeRotationTrigger::MovementOf(GameObject& object) {
    auto* element = object.GetComponent<LevelElements::RotationElement>();
    // The position is the one last set through SetPosition, so it must be current before this
    // sensor updates.
    return element ? element->GetMovement(Position()) : nullptr;
}

std::shared_ptr<ISnakeMovement> SnakePathTrigger::MovementOf(GameObject& object) {
    const auto* element = object.GetComponent<LevelElements::PathElement>();
    return element ? element->GetMovement() : nullptr;
}

} // namespace Snake
