/*
 * Sends a series of bulges through the snake's body at the finish, with their speed, spread and
 * number taken from the snake's level. RemapLevel turns a level into a value between two
 * configured ends.
 */
#include "snake/pillars/SnakeFinishEffects.h"

#include "framework/configs/SecondFinishConfig.h"
#include "framework/helpers/MathHelper.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "snake/effects/NodesScaleEffect.h"
#include "snake/level/SnakeLevel.h"
#include "snake/model/SnakeModel.h"

using namespace Engine;

namespace Snake {

namespace {

constexpr float BulgeScale = 0.3f;

} // namespace

void SnakeFinishEffects::StartReversedProjectilesEffects() {
    // The old series is stopped first, or a restart would run two at once.
    _effectsCoroutine.Stop();
    _effectsCoroutine = _coroutineRunner.StartCoroutine(Coroutine_Effects());
}

float SnakeFinishEffects::GetEffectDistance() const {
    return RemapLevel(_level.CurrentSnakeLevel() - 1, _config.EffectDistanceMax, _config.EffectDistanceMin);
}

float SnakeFinishEffects::GetRelativeSpeed() const {
    return RemapLevel(_level.CurrentSnakeLevel(), _config.MaxSpeed, _config.MinSpeed);
}

float SnakeFinishEffects::GetEffectTimeGoingThroughSnake() const {
    // A distance of 4 and a speed of 2 give (2 + 1) / 2 = 1.5.
    return (GetEffectDistance() * 0.5f + 1.0f) / GetRelativeSpeed();
}

float SnakeFinishEffects::RemapLevel(int level, float atMinLevel, float atMaxLevel) const {
    return Infrastructure::MathHelper::Remap(static_cast<float>(_config.MinLevel), static_cast<float>(_config.MaxLevel),
                                             atMinLevel, atMaxLevel, static_cast<float>(level));
}

Routine SnakeFinishEffects::Coroutine_Effects() {
    // Level 5 gives three bulges, and level 2 or less none. The count is fixed at the start, while
    // speed and distance are read anew for each bulge.
    for (int left = _level.CurrentSnakeLevel() - 2; left > 0; --left) {
        _model.AddNodesScaleEffect(
            std::make_shared<ReversedNodeScaleEffect>(GetRelativeSpeed(), BulgeScale, GetEffectDistance()));
        co_await WaitSeconds(_config.DelayBetweenShots);
    }
}

} // namespace Snake
