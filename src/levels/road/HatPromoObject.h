#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "ui/store/ShopConfig.h"

namespace Engine {
class Collider;
}

namespace Infrastructure {
class CollisionHandler;
}

namespace LevelElements {

/// A hat that the player does not own yet, lying on the road to be tried on. Its object has a CollisionHandler.
class HatPromoObject final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnEnterTrigger_Handler(Engine::Collider& other);

    float _scaleMultiplier = 1.0f;
    Engine::Ref<Engine::GameObject> _fx;
    Engine::PrefabPtr _equipHatFX;
    Engine::Ref<Engine::GameObject> _hatContainer;

    Engine::Ref<Infrastructure::CollisionHandler> _collisionHandler;
    UI::ShopHatPtr _currentHat;
};

} // namespace LevelElements
