/*
 * Describes one theme as data: sprites, materials, a water effect and fog. The assets are held by
 * shared pointers, so the config keeps them alive, and each pointer is null until it is set.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

#include <memory>
#include <vector>

namespace Engine {
// Forward declarations are enough for shared_ptr members. Code that uses the objects must include
// their full headers.
class Material;
class Prefab;
class Sprite;
} // namespace Engine

namespace Configs {

struct FinishMaterial {
    std::shared_ptr<Engine::Material> InactiveMaterial;
    std::vector<std::shared_ptr<Engine::Material>> CircleMaterials;

    void Describe(Engine::Fields& fields);
};

/// One visual theme of the levels.
struct StyleConfig final : Engine::Asset {
    std::shared_ptr<Engine::Sprite> Icon;
    std::shared_ptr<Engine::Sprite> NextIcon;
    std::shared_ptr<Engine::Sprite> BackgroundSprite;
    std::shared_ptr<Engine::Material> SkyBox;
    bool IsSpriteBackgroundUsed = false;
    std::shared_ptr<Engine::Material> WaterMaterial;
    std::shared_ptr<Engine::Prefab> WaterEffect;
    std::vector<std::shared_ptr<Engine::Material>> RoadBlockMaterial;
    std::vector<std::shared_ptr<Engine::Material>> IslandSegmentMaterial;
    FinishMaterial FinisBlockhMaterial;
    // Fog is on by default, with its start at 50 and its end at 81.
    bool IsFogEnabled = true;
    Engine::Color FogColor;
    float FogStart = 50.0f;
    float FogEnd = 81.0f;

    void Describe(Engine::Fields& fields) override;
};

} // namespace Configs
