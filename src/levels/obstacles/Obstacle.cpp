/*
 * Registers under string keys the two push settings, which Obstacle inherits rather than declares.
 */
#include "levels/obstacles/Obstacle.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace LevelElements {

void Obstacle::Describe(Fields& fields) {
    fields("shouldAlwaysPushFromMe", _shouldAlwaysPushFromMe)("pushDirection", _pushDirection);
}

} // namespace LevelElements
