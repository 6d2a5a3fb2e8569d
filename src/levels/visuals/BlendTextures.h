#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace LevelElements {

/// Blends the materials of the renderers on its object and below from one look to another, by height.
class BlendTextures final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Finds the renderers, and tells their materials between which heights they stand together.
    void Init();
    void SetBlend(float value);

private:
    float _blend = 0.0f;
    /// Above 0, it takes the place of the highest point.
    float _customMaxHeightValue = 0.0f;

    std::vector<Engine::Ref<Engine::MeshRenderer>> _mrs;
};

} // namespace LevelElements
