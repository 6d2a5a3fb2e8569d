/*
 * Relays the engine's contact callbacks to public events, handing on the reference that came in
 * without filtering or storing it. The overrides are private, so other components reach the
 * contacts by subscribing.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace Infrastructure {

/// Turns the contacts of its object into events, for components elsewhere to subscribe to.
class CollisionHandler final : public Engine::Component, public Engine::ContactListener {
public:
    Engine::Event<Engine::Collider&> OnEnterTrigger;
    Engine::Event<Engine::Collider&> OnStayTrigger;
    Engine::Event<Engine::Collider&> OnExitTrigger;
    Engine::Event<const Engine::Collision&> OnEnterCollision;
    // Collisions have no stay event here, unlike triggers, so a subscriber interested in a lasting
    // contact has to track it between enter and exit.
    Engine::Event<const Engine::Collision&> OnExitCollision;

private:
    void OnTriggerEnter(Engine::Collider& other) override { OnEnterTrigger.Raise(other); }
    void OnTriggerStay(Engine::Collider& other) override { OnStayTrigger.Raise(other); }
    void OnTriggerExit(Engine::Collider& other) override { OnExitTrigger.Raise(other); }
    void OnCollisionEnter(const Engine::Collision& collision) override { OnEnterCollision.Raise(collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { OnExitCollision.Raise(collision); }
};

} // namespace Infrastructure
