/*
 * Hands out effects by key, positioned and activated, and reuses idle ones from a pool per key.
 * Each spawn gets its effect from GetEffect, which returns an idle pooled one or has CreateEffect
 * instantiate the prefab, and Show then places it and turns it on. Init has to run before the
 * first spawn, because it creates the root that holds new and reused effects.
 */
#include "framework/feedback/VfxService.h"

#include "framework/configs/EffectsConfig.h"
#include "framework/loading/ResourcesService.h"
#include "framework/startup/GameSceneReferences.h"

namespace Infrastructure {

using namespace Engine;
using LevelElements::Vfx;

namespace {

Vfx& Show(Vfx& effect, Vector3 position) {
    effect.Host().SetPosition(position);
    effect.Host().SetActive(true);
    return effect;
}

} // namespace

void VfxService::Init() {
    _root = GameObject::Create("EffectsPoolRoot", &GameSceneReferences::GameRoot());
}

Vfx& VfxService::SpawnEffectToPosition(std::string_view effectKey, Vector3 position, GameObject* parent) {
    Vfx& effect = SpawnEffectToPosition(effectKey, position, Quaternion::Identity);
    if (parent) {
        effect.Host().SetParent(parent);
    }
    return effect;
}

Vfx& VfxService::SpawnEffectToPosition(std::string_view effectKey, Vector3 position, Quaternion rotation) {
    Vfx& effect = GetEffect(effectKey);
    effect.Host().SetRotation(rotation);
    return Show(effect, position);
}

Vfx& VfxService::SpawnEffectToPosition(std::string_view effectKey, Vector3 position, bool /*shouldUseRootRotation*/) {
    // No rotation is set here, so a reused effect may still carry the one it was last given.
    return Show(GetEffect(effectKey), position);
}

Vfx& VfxService::GetEffect(std::string_view effectKey) {
    if (const auto found = _effectsPool.find(effectKey); found != _effectsPool.end()) {
        Pool& pool = found->second;
        // An effect that was given a parent is destroyed with it.
        std::erase_if(pool, [](const Ref<Vfx>& effect) { return !effect.IsAlive(); });
        // The search runs from the back: with A idle, B busy and C idle, C is returned. Dead
        // references must be gone by now, since the test dereferences each one.
        const auto idle = std::find_if(pool.rbegin(), pool.rend(),
                                       [](const Ref<Vfx>& effect) { return !effect->IsActiveAndEnabled(); });
        if (idle != pool.rend()) {
            // Left under its last parent it would follow that, or stay hidden with it.
            GameObject& object = (*idle)->Host();
            // An effect hidden only by its parent can still be switched on itself. Switching it
            // off first keeps it from appearing under the root before Show has placed it.
            object.SetActive(false);
            if (object.Parent() != _root.Get()) {
                object.SetParent(_root);
            }
            return **idle;
        }
    }
    Vfx& effect = CreateEffect(effectKey);
    // An effect that opts out of the pool is not remembered here, so its key gets a new instance
    // on every spawn.
    if (effect.ShouldUsePool()) {
        _effectsPool[std::string(effectKey)].emplace_back(effect);
    }
    return effect;
}

Vfx& VfxService::CreateEffect(std::string_view effectKey) const {
    const Configs::EffectsConfig& effects = _resourcesService.EffectsConfig();
    const PrefabPtr prefab = effects[effectKey];
    if (!prefab) {
        throw std::out_of_range(fmt::format("Provided key: {} doesn't exist in the {}", effectKey, effects.Name()));
    }
    Vfx& effect = Instantiate<Vfx>(prefab, _root.Get());
    // New effects leave here inactive, as reused ones do, and Show activates them after setting
    // the position.
    effect.Host().SetActive(false);
    return effect;
}

} // namespace Infrastructure
