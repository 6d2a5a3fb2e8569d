/*
 * Turns an operation and its number into a change of level and applies it to a snake. Init binds
 * the snake and replaces the number with the resulting change, so it must come before Execute and
 * should not be repeated on its own result.
 */
#include "snake/level/ScaleTrigger.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "snake/level/SnakeLevel.h"

namespace Snake {

using namespace Engine;

namespace {

constexpr float SecondsPerStep = 0.05f;

} // namespace

void ScaleTrigger::Describe(Fields& fields) {
    fields("level", _level)("type", _type)("isGateTrigger", _isGateTrigger);
}

void ScaleTrigger::Init(SnakeLevel& level) {
    _snakeLevel = level;
    const int current = level.CurrentSnakeLevel();
    _level = DeltaFor(current);
    if (_isGateTrigger && IsNegateGates()) {
        // A snake at level 5 that meets a loss of 8 gets max(-8, 1 - 5) = -4 and keeps one level;
        // at level 1 it loses that one.
        _level = current == 1 ? -1 : std::max(_level, 1 - current);
    }
}

void ScaleTrigger::SetMinValue(int value) {
    _level = std::max(_level, value);
}

void ScaleTrigger::Execute(bool isDelayed, bool putToQueue) {
    if (std::exchange(_isUsed, true)) {
        return;
    }
    if (isDelayed) {
        auto& runner = Infrastructure::Resolve<Infrastructure::ICoroutineRunnerService>();
        runner.StartCoroutine(Coroutine_ChangeStepwise(_level, putToQueue));
    } else {
        _snakeLevel->ChangeSnakeLevel(true, _level, putToQueue);
    }
}

void ScaleTrigger::OnDisable() {
    Tweens::Kill(this);
}

int ScaleTrigger::DeltaFor(int snakeLevel) const {
    // The wider type keeps the negation and the product from overflowing before they are
    // saturated.
    const std::int64_t number = _level;
    switch (_type) {
    case TriggerType::Add:
        return _level;
    case TriggerType::Subtract:
        return Math::Saturate(-number);
    case TriggerType::Multiply:
        return Math::Saturate(snakeLevel * (number - 1));
    case TriggerType::Divide:
        // Division rounds down: level 7 divided by 2 leaves 3, a change of -4. A divisor of zero
        // takes the whole level.
        return Math::Saturate((number == 0 ? 0 : snakeLevel / number) - snakeLevel);
    case TriggerType::None:
        break;
    }
    throw std::out_of_range(Host().HierarchyPath() + ": the ScaleTrigger has no type");
}

Routine ScaleTrigger::Coroutine_ChangeStepwise(int delta, bool putToQueue) {
    const int step = delta > 0 ? 1 : -1;
    // The snake may go away during a wait, so the reference is tested before each step.
    for (int left = delta; left != 0 && _snakeLevel; left -= step) {
        _snakeLevel->ChangeSnakeLevel(true, step, putToQueue);
        co_await WaitSeconds(SecondsPerStep);
    }
}

} // namespace Snake
