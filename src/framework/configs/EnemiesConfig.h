#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"

#include <memory>

namespace Engine {
class Fields;
class Material;
} // namespace Engine

namespace Configs {

/// What all enemy snakes have in common.
struct EnemiesConfig {
    std::shared_ptr<Engine::Material> CannotEatTailMaterial;
    std::shared_ptr<Engine::Material> CanEatTailMaterial;
    std::shared_ptr<Engine::Material> CanEatHeadMaterial;
    std::shared_ptr<Engine::Material> CannotEatHeadMaterial;
    Engine::Color CannotEatColor;
    Engine::Color CanEatColor;
    float WidthForTheOneLevel = 0.0f;
    float LengthForTheOneLevel = 0.0f;
    float MaxWidth = 0.0f;
    float MaxLength = 0.0f;
    /// An enemy moves once its tail is less than this ahead of the player.
    float StartEnemyDistance = 0.0f;
    Engine::Curve WigglingDampingCurve;
    float WigglingFrequency = 0.0f;
    float WigglingAmplitude = 0.0f;

    void Describe(Engine::Fields& fields);
};

} // namespace Configs
