#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <memory>

namespace Engine {

class Material;

/// The surroundings of the scene being played. They return to these defaults when another scene is loaded.
struct RenderSettings {
    static RenderSettings& Current();
    static void Reset() { Current() = {}; }

    /// A material with the Sky shader, which also colours the light. Null is a plain blue sky.
    std::shared_ptr<Material> skybox;

    bool isFogEnabled = false;
    Color fogColor;
    /// Distances from the camera.
    float fogStart = 50.0f;
    float fogEnd = 81.0f;

    /// Towards the sun.
    Vector3 lightDirection{-0.48f, 0.8f, -0.36f};
};

} // namespace Engine
