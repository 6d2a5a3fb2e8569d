#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Collider;
class ParticleSystem;
} // namespace Engine

namespace Infrastructure {
class CollisionHandler;
}

namespace LevelElements {

/// Plays the style's splash wherever a part of the player's snake leaves the trigger on this object.
class PlayEffectOnCollision final : public Engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnExitTrigger_Handler(Engine::Collider& other);

    Engine::Ref<Engine::ParticleSystem> _particles;
    Engine::Ref<Infrastructure::CollisionHandler> _collisionHandler;
};

} // namespace LevelElements
