#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Collider;
}

namespace Infrastructure {
class CollisionHandler;
}

namespace LevelElements {

/// What a tutorial step asks the player to eat.
enum class TutorialType { None, Snake, Blob };

/// A stretch of road on which one tutorial step is shown.
class TutorialElement final : public Engine::Component {
public:
    Engine::Event<> OnStepFinished;
    Engine::Event<> OnStepStarted;

    void Describe(Engine::Fields& fields) override;

    int Step() const { return _step; }
    TutorialType Type() const { return _type; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEnterTrigger_Handler(Engine::Collider& other);
    void OnExitTrigger_Handler(Engine::Collider& other);
    void Unsubscribe();

    int _step = 0;
    TutorialType _type = TutorialType::None;
    Engine::Ref<Infrastructure::CollisionHandler> _collisionHandler;
};

} // namespace LevelElements
