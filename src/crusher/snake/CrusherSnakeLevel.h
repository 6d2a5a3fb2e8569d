#pragma once

#include "snake/level/SnakeLevel.h"
#include "snake/level/SnakeLevelPlaneController.h"

namespace UI {

class CrusherSnakeLevelPlaneController final : public SnakeLevelPlaneController {};

/// Shows its `label` while the carried bones fill the capacity. It looks again only when the bones change.
class CrusherSnakeOverweightLabel final : public SnakeLabel {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void CheckOverweight();

    Engine::Ref<Engine::GameObject> _label;
};

} // namespace UI

namespace Snake {

class CrusherSnakeLevel final : public SnakeLevel {
public:
    CrusherSnakeLevel(const Configs::SnakeConfig& config, SnakeModel& model, SnakeView& view,
                      Engine::GameObject& snake);

private:
    void RefreshHeadScale(float newScale, bool force) override;
    void RefreshSnakeLevelPanel() override;

    /// May be null.
    Engine::Ref<UI::CrusherSnakeOverweightLabel> _overweightLabel;
};

} // namespace Snake
