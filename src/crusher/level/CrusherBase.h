#pragma once

#include "engine/physics/Collider.h"

namespace Infrastructure {
class CollisionHandler;
}

namespace Crusher {

/// The gate of the home base, whose forward axis points out into the arena. Driving home may bring an interstitial.
class CrusherBase final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnterTrigger_Handler(Engine::Collider& other);
    bool IsEnterBase(Engine::Vector3 direction) const;

    Engine::Ref<Infrastructure::CollisionHandler> _returnToBaseInterTrigger;
};

} // namespace Crusher
