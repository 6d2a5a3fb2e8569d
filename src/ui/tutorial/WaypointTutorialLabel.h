#pragma once

#include "ui/tutorial/TutorialLabel.h"

namespace Snake {
class CrusherSnakePlayer;
}

namespace UI {

/// Hides once the arena's snake comes within `minDistance`.
class WaypointTutorialLabel : public TutorialLabel {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnAwake() override;
    void OnUpdate() override;
    /// Only for a snake that spawns after the label was created.
    virtual void OnPlayerSpawned_Handler(Snake::CrusherSnakePlayer& player);

private:
    float _minDistance = 0.0f;
    Engine::Ref<Engine::GameObject> _player;
};

} // namespace UI
