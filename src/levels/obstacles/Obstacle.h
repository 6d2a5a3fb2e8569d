#pragma once

#include "engine/scene/Component.h"
#include "snake/triggers/IObstacle.h"

namespace LevelElements {

/// Pushes the snake away from the point of contact, or always along `pushDirection`.
class Obstacle : public Engine::Component, public Snake::IObstacle {
public:
    void Describe(Engine::Fields& fields) override;

    bool CanPushFromMe() const override { return true; }
};

} // namespace LevelElements
