#pragma once

#include "engine/scene/Component.h"

namespace Snake {
class NodesScaleEffect;
}

namespace LevelElements {

/// A blob that the snake eats.
class Food final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    int LevelToAdd() const { return _levelToAdd; }
    /// The bulge that runs down the body of a snake that has swallowed this; faster in a bigger snake.
    std::shared_ptr<Snake::NodesScaleEffect> GetScaleEffect(float snakeLength, int snakeLevel) const;

private:
    int _minLevel = 0;
    int _maxLevel = 0;
    float _effectSpeedMin = 0.0f;
    float _effectSpeedMax = 0.0f;
    float _maxEffectScale = 0.0f;
    float _effectDistance = 0.0f;
    int _levelToAdd = 0;
};

} // namespace LevelElements
