/*
 * Keeps a label in step with its snake: size and height follow the width multiplier through short
 * tweens, while number and colour are set directly. A level of zero or below swaps the size tween
 * for a shrink to nothing.
 */
#include "snake/level/SnakeLevelPlaneController.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI {

using namespace Engine;

namespace {

constexpr float VanishSeconds = 0.3f;

} // namespace

void SnakeLabel::Describe(Fields& fields) {
    fields("minMultiplier", _minMultiplier)("maxMultiplier", _maxMultiplier)("moveDuration", _moveDuration);
}

void SnakeLabel::RefreshSnakePlaneScale(float multiplier) {
    // The first non-zero scale found stays the base, so repeated calls do not compound. With
    // limits of 1 and 4, a multiplier of 2.5 gives a growth of 0.5 and a target of 1.5 times the
    // base.
    if (_defaultScale == Vector3::Zero) {
        _defaultScale = Host().LocalScale();
    }
    ScaleTo(_defaultScale * (1.0f + Growth(multiplier)), _moveDuration);
}

float SnakeLabel::Growth(float multiplier) const {
    return Math::InverseLerp(_minMultiplier, _maxMultiplier, multiplier);
}

void SnakeLabel::ScaleTo(Vector3 scale, float seconds) {
    // Two live tweens would both write the scale, so the running one has to end first.
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(Host(), scale, seconds).SetId(this);
}

void SnakeLevelPlaneController::Describe(Fields& fields) {
    SnakeLabel::Describe(fields);
    fields("levelText", _levelText)("background", _background);
    fields("minY", _minY)("maxY", _maxY);
}

void SnakeLevelPlaneController::RefreshSnakeLevel(int snakeLevel) {
    if (snakeLevel <= 0) {
        ScaleTo(Vector3::Zero, VanishSeconds);
    } else {
        RefreshText(snakeLevel);
    }
}

void SnakeLevelPlaneController::RefreshSnakePlaneOffset(float multiplier) {
    _offsetTween.Kill();
    _offsetTween = Tweens::LocalMoveY(Host(), Math::Lerp(_minY, _maxY, Growth(multiplier)), _moveDuration).SetId(this);
}

void SnakeLevelPlaneController::RefreshColor(Color color) {
    _background->SetColor(color);
}

void SnakeLevelPlaneController::RefreshText(int level) {
    _levelText->SetText(std::to_string(level));
}

} // namespace UI
