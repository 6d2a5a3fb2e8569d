#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Prefab.h"

namespace Engine {
class Material;
class Sprite;
} // namespace Engine

namespace UI {

/// A cosmetic. Saves know it by its asset name, so renaming the file takes it from those who own it.
class ShopItemConfig : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    int Price = 0;
    std::shared_ptr<Engine::Sprite> Icon;
    bool IsRewardVideoPrice = false;
};

class ShopHatItemConfig final : public ShopItemConfig {
public:
    void Describe(Engine::Fields& fields) override;

    /// Mounted on the snake's head.
    Engine::PrefabPtr Prefab;
};

class ShopSkinItemConfig final : public ShopItemConfig {
public:
    void Describe(Engine::Fields& fields) override;

    std::shared_ptr<Engine::Material> SnakeMaterial;
    std::shared_ptr<Engine::Material> HeadMaterial;
};

using ShopItemPtr = std::shared_ptr<ShopItemConfig>;
using ShopHatPtr = std::shared_ptr<ShopHatItemConfig>;
using ShopSkinPtr = std::shared_ptr<ShopSkinItemConfig>;

} // namespace UI
