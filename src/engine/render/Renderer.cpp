/*
 * Keeps a roster of enabled renderers and lets them add themselves to a DrawList. SubmitTree must
 * run before SubmitScene, which skips the renderers that it marked.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Static.h"
#include "engine/scene/Roster.h"

namespace Engine {

namespace {

Static<Roster<Renderer>> renderers;

} // namespace

void Renderer::SubmitScene(DrawList& list) {
    renderers->ForEach([&](Renderer& renderer) {
        // Clears the mark while reading it, so a renderer is left out once and returns in the next
        // pass.
        if (!std::exchange(renderer._isTaken, false)) {
            renderer.Submit(list);
        }
    });
}

void Renderer::SubmitTree(const GameObject& root, DrawList& list) {
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>()) {
        if (renderer->IsActiveAndEnabled()) {
            renderer->_isTaken = true;
            Log::Shielded([&] { renderer->Submit(list); });
        }
    }
}

void Renderer::OnEnable() {
    renderers->Add(this);
}

void Renderer::OnDisable() {
    renderers->Remove(this);
}

} // namespace Engine
