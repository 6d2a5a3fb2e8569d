#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Configs {
struct SnakeConfig;
}

namespace UI {
class SnakeLevelPlaneController;
}

namespace Snake {

class ScaleTrigger;
class SnakeModel;
class SnakeView;

/// The number above a snake. Turns its changes into length and width.
class SnakeLevel : public Engine::Object {
public:
    SnakeLevel(const Configs::SnakeConfig& config, SnakeModel& model, SnakeView& view, Engine::GameObject& snake);

    /// Never reports a death, even for level 0.
    void Initialize(int defaultLevel);
    int CurrentSnakeLevel() const { return _currentSnakeLevel; }
    /// The level changes at once. The length follows at once, gradually (`isDelayed`), or, when it grows, with the
    /// next bulge (`putToQueue`).
    void ChangeSnakeLevel(bool isDelayed, int amount, bool putToQueue);
    /// Sets the level and leaves the length as it is.
    void ChangeSnakeLevel(int level);
    void SetLevelPlaneActive(bool isActive);
    SnakeModel& Model() const { return _model; }

    Engine::Event<> OnSnakeDied;
    Engine::Event<int> OnLevelChanged;

protected:
    virtual void RefreshHeadScale(float newScale, bool force);
    virtual void RefreshSnakeLevelPanel();

    SnakeView& View() const { return _view; }

private:
    void RefreshSnakeLength(bool isDelayed, int addedLevel, bool putToQueue);
    void RefreshSnakeWidth(bool force);
    void RefreshScaleTrigger();
    void PublishChange();

    const Configs::SnakeConfig& _config;
    SnakeModel& _model;
    SnakeView& _view;
    Engine::Ref<UI::SnakeLevelPlaneController> _levelPlaneController;
    Engine::Ref<ScaleTrigger> _scaleTrigger;
    int _currentSnakeLevel = 0;
};

} // namespace Snake
