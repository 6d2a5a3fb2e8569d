/*
 * Plays the current style's water effect where a part of the player leaves the trigger. One
 * particle object is made at the start and reused, so a new exit moves it and plays it again
 * instead of making another.
 */
#include "levels/common/PlayEffectOnCollision.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Prefab.h"
#include "framework/configs/StyleConfig.h"
#include "framework/helpers/CollisionHandler.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/StyleService.h"

using namespace Engine;

namespace LevelElements {

void PlayEffectOnCollision::OnCreate() {
    // Fetched on creation, because OnEnable already subscribes through it.
    _collisionHandler = Host().RequireComponent<Infrastructure::CollisionHandler>();
}

void PlayEffectOnCollision::OnEnable() {
    _collisionHandler->OnExitTrigger.Add(this, &PlayEffectOnCollision::OnExitTrigger_Handler);
}

void PlayEffectOnCollision::OnStart() {
    const PrefabPtr& splash = Infrastructure::Resolve<Infrastructure::StyleService>().Style().WaterEffect;
    // As a child it goes with the level.
    _particles = Instantiate<ParticleSystem>(splash, &Host());
    // Kept off until the first exit, so that it does not show before then.
    _particles->Host().SetActive(false);
}

void PlayEffectOnCollision::OnDisable() {
    _collisionHandler->OnExitTrigger.Remove(this);
}

void PlayEffectOnCollision::OnExitTrigger_Handler(Collider& other) {
    // The layer is read from the parent, so a collider directly on a player-layer object without
    // such a parent is ignored.
    const GameObject* owner = other.Host().Parent();
    if (owner && owner->Layer() == Constants::PhysicsLayers::PLAYER) {
        // Moved before it is switched on, so that it does not appear at the place of the previous
        // splash.
        _particles->Host().SetPosition(other.Host().Position());
        _particles->Host().SetActive(true);
        _particles->Play();
    }
}

} // namespace LevelElements
