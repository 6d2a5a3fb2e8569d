/*
 * Applies a level style to pieces of scenery: each SetStyle takes its own entry from the config
 * and puts it on a renderer. Road and island segments share a helper that searches the children,
 * while background and water need the renderer on the object itself.
 */
#include "levels/styles/CustomizableElement.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/configs/StyleConfig.h"

using namespace Engine;

namespace LevelElements {

namespace {

void SetFirstRendererMaterials(const GameObject& object, const std::vector<MaterialPtr>& materials) {
    auto* renderer = object.GetComponentInChildren<MeshRenderer>();
    // With no renderer, or no materials in the style, the present look stays.
    if (renderer && !materials.empty()) {
        renderer->SetMaterials(materials);
    }
}

} // namespace

void CustomizableBackground::SetStyle(const Configs::StyleConfig& config) {
    // This also switches the object back on when a later style does use a sprite.
    Host().SetActive(config.IsSpriteBackgroundUsed);
    if (config.IsSpriteBackgroundUsed) {
        Host().RequireComponent<SpriteRenderer>().SetSprite(config.BackgroundSprite);
    }
}

void CustomizableRoad::SetStyle(const Configs::StyleConfig& config) {
    SetFirstRendererMaterials(Host(), config.RoadBlockMaterial);
}

void CustomizableIslandSegment::SetStyle(const Configs::StyleConfig& config) {
    SetFirstRendererMaterials(Host(), config.IslandSegmentMaterial);
}

void CustomizableWater::SetStyle(const Configs::StyleConfig& config) {
    Host().RequireComponent<MeshRenderer>().SetMaterial(config.WaterMaterial);
}

} // namespace LevelElements
