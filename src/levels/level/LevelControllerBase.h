#pragma once

#include "engine/scene/Component.h"

namespace Configs {
struct StyleConfig;
}

namespace Engine {
class Collider;
class VirtualCamera;
} // namespace Engine

namespace Infrastructure {
class CollisionHandler;
}

namespace LevelElements {

/// What the root of a runner level and of the arena have in common: the style, the camera, the place where the player
/// starts and the water in which the player drowns.
class LevelControllerBase : public Engine::Component {
public:
    Engine::Event<> OnPlayerDied;
    Engine::Event<> OnPlayerWon;

    void Describe(Engine::Fields& fields) override;

    Engine::GameObject& PlayerRoot() const { return *_playerRoot; }
    Engine::VirtualCamera& LevelCamera() const { return *_levelCamera; }
    bool IsTutorialLevel() const { return _isTutorialLevel; }

    /// Sets the sky and the fog, and restyles every active CustomizableElement of the level.
    virtual void ApplyStyle(const Configs::StyleConfig& style);
    void SetCameraToPlayer(Engine::GameObject& player);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Asked of whatever enters the death trigger on the player's layer. If `object` is this mode's player and can
    /// still drown, hides its level plane and returns true.
    virtual bool TryDrown(Engine::GameObject& object) = 0;

private:
    void OnDeathTriggerEnter_Handler(Engine::Collider& other);
    void OnCameraChanged_Handler(Engine::VirtualCamera& camera);

    Engine::Ref<Infrastructure::CollisionHandler> _deathTrigger;
    Engine::Ref<Engine::VirtualCamera> _levelCamera;
    Engine::Ref<Engine::GameObject> _playerRoot;
    bool _isTutorialLevel = false;

    Engine::Ref<Engine::GameObject> _playerTarget;
};

} // namespace LevelElements
