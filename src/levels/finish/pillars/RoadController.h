#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class MeshRenderer;
} // namespace Engine

namespace LevelElements {

/// A piece of the pillars finish's road, which takes a colour of its own.
class RoadController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetColor(Engine::Color color);

protected:
    /// The name that the content gives the renderer.
    virtual std::string_view RendererField() const { return "roadMeshRenderer"; }

private:
    Engine::Ref<Engine::MeshRenderer> _roadMeshRenderer;
    /// 0 keeps the colour, 1 gives black.
    float _darkCoefficient = 0.0f;
    std::shared_ptr<Engine::Material> _material;
};

} // namespace LevelElements
