/*
 * Turns the points set on the object into a path movement, which the caller gets as an
 * ISnakeMovement.
 */
#include "levels/road/PathElement.h"

#include "engine/assets/Fields.h"
#include "snake/movement/PathSnakeMovement.h"

using namespace Engine;

namespace LevelElements {

void PathElement::Describe(Fields& fields) {
    fields("points", _points);
}

std::shared_ptr<Snake::ISnakeMovement> PathElement::GetMovement() const {
    return Make<Snake::PathSnakeMovement>(_points);
}

} // namespace LevelElements
