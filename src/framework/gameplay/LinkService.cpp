/*
 * Destroys or deactivates linked objects once their parent is no longer active. Static calls edit
 * one shared list, which Update polls; an entry is dropped as it is applied, so a link acts once.
 * Init and Dispose both empty the list, so links set before Init are lost.
 */
#include "framework/gameplay/LinkService.h"

#include "engine/core/Static.h"
#include "engine/scene/GameObject.h"

namespace Infrastructure {

using namespace Engine;

namespace {

struct ParentLink {
    Ref<GameObject> parent;
    Link link;
};

Static<std::vector<ParentLink>> links;

void Apply(const Link& link) {
    // The linked object may have been destroyed before its parent.
    if (!link.LinkedGameObject.IsAlive()) {
        return;
    }
    if (link.Behaviour == LinkBehaviour::DestroyOnDisable) {
        Destroy(*link.LinkedGameObject);
    } else {
        link.LinkedGameObject->SetActive(false);
    }
}

} // namespace

void LinkService::SetLink(GameObject& parent, GameObject& linked, LinkBehaviour behaviour) {
    links->push_back({parent, {linked, behaviour}});
}

void LinkService::RemoveLink(const GameObject& key, const Link& link) {
    // SetLink does not look for duplicates, so every entry that matches in all three parts goes.
    std::erase_if(*links, [&](const ParentLink& entry) {
        return entry.parent.Get() == &key && entry.link.LinkedGameObject.Get() == link.LinkedGameObject.Get() &&
               entry.link.Behaviour == link.Behaviour;
    });
}

void LinkService::Init() {
    links->clear();
}

void LinkService::Update() {
    // By index, and taken out first: applying a link runs the linked object's code, which may set or remove others.
    for (std::size_t i = 0; i < links->size();) {
        // A copy, because the erase below would invalidate a reference.
        const ParentLink entry = (*links)[i];
        if (entry.parent && entry.parent->IsActiveInHierarchy()) {
            ++i;
            continue;
        }
        // The index stays put: when B goes from A, B, C, C moves into slot 1 and is checked next.
        links->erase(links->begin() + static_cast<std::ptrdiff_t>(i));
        Apply(entry.link);
    }
}

void LinkService::Dispose() {
    links->clear();
}

} // namespace Infrastructure
