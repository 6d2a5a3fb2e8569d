/*
 * Holds the settings of a piece of food and turns them into the bulge effect for a snake of a
 * given length and level. The level sets the speed, which is then divided by the body length.
 */
#include "levels/road/Food.h"

#include "engine/assets/Fields.h"
#include "framework/helpers/MathHelper.h"
#include "snake/effects/NodesScaleEffect.h"

using namespace Engine;

namespace LevelElements {

void Food::Describe(Fields& fields) {
    fields("minLevel", _minLevel)("maxLevel", _maxLevel);
    fields("effectSpeedMin", _effectSpeedMin)("effectSpeedMax", _effectSpeedMax);
    fields("maxEffectScale", _maxEffectScale)("effectDistance", _effectDistance)("levelToAdd", _levelToAdd);
}

std::shared_ptr<Snake::NodesScaleEffect> Food::GetScaleEffect(float snakeLength, int snakeLevel) const {
    const float speed =
        Infrastructure::MathHelper::Remap(static_cast<float>(_minLevel), static_cast<float>(_maxLevel), _effectSpeedMin,
                                          _effectSpeedMax, static_cast<float>(snakeLevel));
    // The effect counts in body lengths, and a body of one node has none.
    const float bodiesPerSecond = speed / std::max(snakeLength, VectorTolerance);
    // A speed of 6 on a body 3 long makes 2 bodies a second, and on a body 6 long just 1.
    return std::make_shared<Snake::NodesScaleEffect>(bodiesPerSecond, _maxEffectScale, _effectDistance);
}

} // namespace LevelElements
