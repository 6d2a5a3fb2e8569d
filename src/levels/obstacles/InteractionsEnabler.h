#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Collider;
}

namespace LevelElements {

/// Keeps a collider on only while its object is on screen, so that nothing unseen hurts the snake.
class InteractionsEnabler final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshCollider();

    Engine::Ref<Engine::Collider> _collider;
    bool _isActive = true;
};

} // namespace LevelElements
