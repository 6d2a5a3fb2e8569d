#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Collider;
class Text;
} // namespace Engine

namespace Snake {
class ScaleTrigger;
class SnakeLevel;
} // namespace Snake

namespace LevelElements {

class DisableWithScale;

/// An arithmetic gate. Its number and type are those of the ScaleTrigger on the same object.
class TriggersSequence final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Whether it takes levels away.
    bool IsNegateEffect() const;
    /// Applies the gate to a snake's level, and closes it for good.
    void Execute(Snake::SnakeLevel& level);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::Text> _levelText;

    Engine::Ref<DisableWithScale> _disableWithScale;
    Engine::Ref<Snake::ScaleTrigger> _scaleTrigger;
};

} // namespace LevelElements
