/*
 * Keeps the current scene's name and at most one pending load. LoadAsync only starts the load;
 * FinishPendingLoad swaps the scenes once it is done, while LoadNow does both in one call.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/core/Static.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

struct State {
    std::string current;
    std::string next;
    AssetLoad<Prefab> load;
};

Static<State> state;

std::string PathOf(const std::string& scene) {
    return "Scenes/" + scene;
}

// Listeners of OnSceneLeft already see the new name, but none of the new objects.
void Swap(const Prefab& scene, const std::string& name) {
    World::Unload(false);
    state->current = name;
    Scenes::OnSceneLeft.Raise();
    World::Unpack(TreeBuilder::Build(scene, nullptr));
}

} // namespace

void Scenes::LoadAsync(std::string name) {
    if (!state->load.IsValid()) {
        state->load = Assets::LoadAsync<Prefab>({PathOf(name)});
        state->next = std::move(name);
    }
}

const std::string& Scenes::CurrentName() {
    return state->current;
}

bool Scenes::IsUnloading() {
    return World::IsUnloading();
}

const std::vector<GameObject*>& Scenes::Roots() {
    return World::Roots();
}

int Scenes::ObjectCount() {
    return World::ObjectCount();
}

void SceneLoader::LoadNow(const std::string& name) {
    Swap(*Assets::Load<Prefab>(PathOf(name)), name);
}

void SceneLoader::FinishPendingLoad() {
    if (!state->load.IsDone()) {
        return;
    }
    // Emptied before the swap, so that code run by the swap can request another scene. That would
    // overwrite `next`, hence the copy.
    if (const PrefabPtr scene = std::exchange(state->load, {}).Result()) {
        Swap(*scene, std::string(state->next));
    }
}

} // namespace Engine
