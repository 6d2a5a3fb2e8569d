#pragma once

#include "engine/scene/Component.h"

namespace Snake {
class ISnakeMovement;
}

namespace LevelElements {

/// Takes the snake over and rushes it from point to point.
class PathElement final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    std::shared_ptr<Snake::ISnakeMovement> GetMovement() const;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _points;
};

} // namespace LevelElements
