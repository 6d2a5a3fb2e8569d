#pragma once

#include "engine/physics/Collider.h"

namespace Snake {
class CrusherSnakePlayer;
}

namespace Crusher {

/// The player's snake when `collider` is on its object; null for anything else, satellites included.
Snake::CrusherSnakePlayer* FindCrusherPlayer(const Engine::Collider& collider);

/// A spot that reacts when the player's snake enters or leaves the trigger collider on its object.
class PlayerTrigger : public Engine::Component, public Engine::ContactListener {
private:
    virtual void OnPlayerEnter(Snake::CrusherSnakePlayer& player) = 0;
    virtual void OnPlayerExit() = 0;

    void OnTriggerEnter(Engine::Collider& other) final;
    void OnTriggerExit(Engine::Collider& other) final;
};

/// Shows an interstitial over the running game when one is due, and returns to the gameplay panel after it.
void OfferInterstitial(std::string_view placement);

} // namespace Crusher
