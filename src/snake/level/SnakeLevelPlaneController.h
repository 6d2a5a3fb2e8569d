#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace UI {

/// Something that rides on a snake and grows with its width, up to twice its size.
class SnakeLabel : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void RefreshSnakePlaneScale(float multiplier);

protected:
    /// How far `multiplier` is from the thinnest snake (0) to the thickest (1).
    float Growth(float multiplier) const;
    void ScaleTo(Engine::Vector3 scale, float seconds);

    float _moveDuration = 0.3f;

private:
    float _minMultiplier = 1.0f;
    float _maxMultiplier = 4.0f;
    Engine::Vector3 _defaultScale;
    Engine::Tween _scaleTween;
};

/// The plate that shows a snake's level.
class SnakeLevelPlaneController : public SnakeLabel {
public:
    void Describe(Engine::Fields& fields) override;

    /// Level 0 shrinks the plate away for good.
    void RefreshSnakeLevel(int snakeLevel);
    void RefreshSnakePlaneOffset(float multiplier);
    void RefreshColor(Engine::Color color);
    void RefreshText(int level);

private:
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::Image> _background;
    float _minY = 0.65f;
    float _maxY = 1.8f;
    Engine::Tween _offsetTween;
};

} // namespace UI
