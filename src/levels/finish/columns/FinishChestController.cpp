/*
 * Fires the chest's opening trigger and raises OnChestOpened after _animationDuration seconds, a
 * time set as data and not read from the animator.
 */
#include "levels/finish/columns/FinishChestController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"

using namespace Engine;

namespace LevelElements {

namespace {

constexpr std::string_view OPEN_TRIGGER_KEY = "Open";

} // namespace

void FinishChestController::Describe(Fields& fields) {
    fields("animator", _animator)("animationDuration", _animationDuration);
}

Routine FinishChestController::Coroutine_Open() {
    _animator->SetTrigger(OPEN_TRIGGER_KEY);
    co_await WaitSeconds(_animationDuration);
    OnChestOpened.Raise();
}

} // namespace LevelElements
