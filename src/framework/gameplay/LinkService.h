#pragma once

#include "engine/core/Ref.h"
#include "framework/hub/IService.h"

namespace Engine {
class GameObject;
}

namespace Infrastructure {

enum class LinkBehaviour { DestroyOnDisable, DisableOnDisable };

struct Link {
    Engine::Ref<Engine::GameObject> LinkedGameObject;
    LinkBehaviour Behaviour = LinkBehaviour::DestroyOnDisable;
};

/// Ties objects to a parent that they are not children of, such as a trail to its projectile.
class LinkService final : public IUpdateableService, public Engine::Object {
public:
    /// `linked` is destroyed or deactivated by the first Update after `parent` is deactivated or destroyed.
    static void SetLink(Engine::GameObject& parent, Engine::GameObject& linked, LinkBehaviour behaviour);
    static void RemoveLink(const Engine::GameObject& key, const Link& link);

    void Init() override;
    void Update() override;
    void Dispose() override;
};

} // namespace Infrastructure
