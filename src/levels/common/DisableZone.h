#pragma once

#include "engine/core/Layers.h"
#include "engine/scene/Component.h"

namespace Engine {
class Collider;
}

namespace Infrastructure {
class CollisionHandler;
}

namespace LevelElements {

/// Switches off whatever of the masked layers enters its trigger.
class DisableZone final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnterTrigger_Handler(Engine::Collider& other);

    Engine::Ref<Infrastructure::CollisionHandler> _collisionHandler;
    Engine::LayerMask _collisionMask;
};

} // namespace LevelElements
