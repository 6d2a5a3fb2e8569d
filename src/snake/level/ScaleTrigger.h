#pragma once

#include "engine/scene/Component.h"

namespace Snake {

class SnakeLevel;

enum class TriggerType { None, Add, Subtract, Multiply, Divide };

/// The arithmetic of a gate, or what a snake is worth to whoever eats it. It applies once.
class ScaleTrigger final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The number as placed; after Init, the change that it means for the bound snake.
    int LevelToAdd() const { return _level; }
    TriggerType Type() const { return _type; }
    bool IsNegateGates() const { return _type == TriggerType::Subtract || _type == TriggerType::Divide; }

    /// Binds the snake that receives the change. Throws std::out_of_range for a type of None.
    void Init(SnakeLevel& level);
    void SetMinValue(int value);
    /// `isDelayed` applies the change one level at a time.
    void Execute(bool isDelayed, bool putToQueue);
    void RefreshLevel(int level) { _level = level; }

private:
    void OnDisable() override;

    int DeltaFor(int snakeLevel) const;
    Engine::Routine Coroutine_ChangeStepwise(int delta, bool putToQueue);

    int _level = 0;
    TriggerType _type = TriggerType::None;
    /// A gate leaves a snake its last level, unless that is all it has.
    bool _isGateTrigger = false;
    Engine::Ref<SnakeLevel> _snakeLevel;
    bool _isUsed = false;
};

} // namespace Snake
