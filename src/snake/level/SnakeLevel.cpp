/*
 * Holds a snake's level and keeps its body length, width, level plate and scale trigger in line
 * with it. Changing by an amount also adds or removes nodes, while setting a level outright leaves
 * the node count alone. Both end in PublishChange, which refreshes the rest and then tells
 * listeners, with death reported last.
 */
#include "snake/level/SnakeLevel.h"

#include "snake/config/SnakeConfig.h"
#include "snake/level/ScaleTrigger.h"
#include "snake/level/SnakeLevelPlaneController.h"
#include "snake/model/SnakeModel.h"
#include "snake/view/SnakeView.h"

namespace Snake {

using namespace Engine;

// The plate is used without a test, so the snake must have one among its children; the scale
// trigger is optional.
SnakeLevel::SnakeLevel(const Configs::SnakeConfig& config, SnakeModel& model, SnakeView& view, GameObject& snake)
    : _config(config), _model(model), _view(view),
      _levelPlaneController(snake.GetComponentInChildren<UI::SnakeLevelPlaneController>(true)),
      _scaleTrigger(snake.GetComponent<ScaleTrigger>()) {}

void SnakeLevel::Initialize(int defaultLevel) {
    _currentSnakeLevel = defaultLevel;
    RefreshSnakeWidth(true);
    RefreshSnakeLength(false, defaultLevel, false);
    RefreshSnakeLevelPanel();
    RefreshScaleTrigger();
    OnLevelChanged.Raise(defaultLevel);
}

void SnakeLevel::ChangeSnakeLevel(bool isDelayed, int amount, bool putToQueue) {
    if (amount == 0) {
        return;
    }
    // The level is stored first because RefreshSnakeLength expects the new one.
    _currentSnakeLevel = std::max(0, Math::SaturatingAdd(_currentSnakeLevel, amount));
    RefreshSnakeLength(isDelayed, amount, putToQueue);
    PublishChange();
}

void SnakeLevel::ChangeSnakeLevel(int level) {
    if (level == _currentSnakeLevel) {
        return;
    }
    _currentSnakeLevel = std::max(0, level);
    PublishChange();
}

void SnakeLevel::SetLevelPlaneActive(bool isActive) {
    GameObject& plane = _levelPlaneController->Host();
    if (plane.IsActiveSelf() != isActive) {
        plane.SetActive(isActive);
    }
}

void SnakeLevel::RefreshHeadScale(float newScale, bool force) {
    _view.SetHeadScaleLerp(newScale, force);
}

void SnakeLevel::RefreshSnakeLevelPanel() {
    _levelPlaneController->RefreshSnakeLevel(_currentSnakeLevel);
    // The plate of a dead snake is shrinking away, which a new size would undo.
    if (_currentSnakeLevel > 0) {
        _levelPlaneController->RefreshSnakePlaneOffset(_model.NodeScaleMultiplier());
        _levelPlaneController->RefreshSnakePlaneScale(_model.NodeScaleMultiplier());
    }
}

void SnakeLevel::RefreshSnakeLength(bool isDelayed, int addedLevel, bool putToQueue) {
    // The wider type lets the products below exceed an int before they are saturated.
    const std::int64_t perLevel = _config.LengthForOneLevel();
    if (addedLevel > 0) {
        _model.AddNodes(isDelayed, Math::Saturate(perLevel * addedLevel), putToQueue);
        return;
    }
    // The change is zero or negative here, so this is a positive count: 3 nodes per level and a
    // change of -2 give 6.
    std::int64_t removed = -perLevel * addedLevel;
    if (perLevel * _currentSnakeLevel - removed >= _config.MaxNodesCount()) {
        removed = 0;
    }
    // A snake left with its last level keeps the initial nodes plus one level's worth. With 5
    // initial nodes, 3 per level and a body of 12, at most 12 - 5 - 3 = 4 are removed, leaving 8.
    if (_currentSnakeLevel == 1) {
        // Negative for a body that is already too short, which then grows back.
        removed = std::min(removed, std::int64_t{_model.NodesCount()} - _config.InitNodesCount() - perLevel);
    }
    _model.RemoveNodes(isDelayed, Math::Saturate(removed));
}

void SnakeLevel::RefreshSnakeWidth(bool force) {
    // Head and body share one width that grows in proportion to the level: 0.1 per level gives 0.5
    // at level 5.
    const float width = _config.WidthForOneLevel * static_cast<float>(_currentSnakeLevel);
    RefreshHeadScale(width, force);
    _model.SetNodeScaleMultiplier(width);
}

void SnakeLevel::RefreshScaleTrigger() {
    if (_scaleTrigger) {
        _scaleTrigger->RefreshLevel(_currentSnakeLevel);
    }
}

void SnakeLevel::PublishChange() {
    // Width goes first, since the plate's offset and scale are taken from the multiplier it sets
    // in the model.
    RefreshSnakeWidth(false);
    RefreshScaleTrigger();
    RefreshSnakeLevelPanel();
    OnLevelChanged.Raise(_currentSnakeLevel);
    if (_currentSnakeLevel == 0) {
        OnSnakeDied.Raise();
    }
}

} // namespace Snake
