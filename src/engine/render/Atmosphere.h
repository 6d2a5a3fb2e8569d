#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <optional>

namespace Engine {

class Material;
struct RenderSettings;

/// The light and the air of one pass. The default is clear and neutral.
struct Atmosphere {
    static Atmosphere Of(const RenderSettings& settings);

    Vector3 toLight{-0.4f, 0.62f, -0.67f};
    Color sunColor{1.04f, 1.03f, 1.0f};
    Color shadeColor{0.6f, 0.63f, 0.8f};
    const Material* sky = nullptr;
    /// The colour of the fog, and of the sky where it meets the ground.
    Color horizonColor{0.8f, 0.92f, 1.0f};
    float fogStart = 0.0f;
    std::optional<float> fogEnd;
};

} // namespace Engine
