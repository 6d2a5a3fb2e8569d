/*
 * Feeds a height range and a blend amount to the materials of a group of renderers. Init gathers
 * the renderers and gives their materials one common range in world heights; SetBlend then reaches
 * just the renderers that Init stored.
 */
#include "levels/visuals/BlendTextures.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace LevelElements {

namespace {

constexpr float SearchLimit = 1000.0f;

} // namespace

void BlendTextures::Describe(Fields& fields) {
    fields("blend", _blend)("customMaxHeightValue", _customMaxHeightValue);
    fields.Action("Init", this, &BlendTextures::Init);
}

void BlendTextures::Init() {
    const std::vector<MeshRenderer*> renderers = Host().GetComponentsInChildren<MeshRenderer>();
    _mrs.assign(renderers.begin(), renderers.end());

    // Both ends start inverted, so that the first renderer between heights -1000 and 1000 replaces
    // them.
    float bottom = SearchLimit;
    float top = -SearchLimit;
    for (const MeshRenderer* renderer : renderers) {
        const Bounds bounds = renderer->WorldBounds();
        bottom = std::min(bottom, bounds.min.y);
        top = std::max(top, bounds.max.y);
    }
    for (MeshRenderer* renderer : renderers) {
        renderer->MaterialInstance()->SetFloat("_Min", bottom);
        // Meshes spanning heights 0 to 2 and 1 to 5 both get 0 and 5, or 0 and 4 with a custom
        // value of 4.
        renderer->MaterialInstance()->SetFloat("_Max", _customMaxHeightValue > 0.0f ? _customMaxHeightValue : top);
    }
}

void BlendTextures::SetBlend(float value) {
    _blend = value;
    // Before Init the list is empty, and the call changes only the stored value.
    for (const Ref<MeshRenderer>& renderer : _mrs) {
        renderer->MaterialInstance()->SetFloat("_BlendTex", _blend);
    }
}

} // namespace LevelElements
