/*
 * Declares a road trigger that stands for one tutorial step and lets others follow it through two
 * public events.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/data/GameEnums.h"

namespace Engine {
class Collider;
}

namespace Infrastructure {
class CollisionHandler;
}

namespace LevelElements {

/// A stretch of road on which one tutorial step is shown.
class TutorialElement final : public Engine::Component {
public:
    // Raised when the player leaves, after the element has unsubscribed from its trigger.
    Engine::Event<> OnStepFinished;
    // Raised at each entry of a player, so it may come more than once before the finish.
    Engine::Event<> OnStepStarted;

    void Describe(Engine::Fields& fields) override;

    int Step() const { return _step; }
    Infrastructure::TutorialType Type() const { return _type; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEnterTrigger_Handler(Engine::Collider& other);
    void OnExitTrigger_Handler(Engine::Collider& other);
    void Unsubscribe();

    int _step = 0;
    Infrastructure::TutorialType _type = Infrastructure::TutorialType::None;
    // Used without a null test on enabling and disabling, so the data must set it.
    Engine::Ref<Infrastructure::CollisionHandler> _collisionHandler;
};

} // namespace LevelElements
