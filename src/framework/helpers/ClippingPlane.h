#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Infrastructure {

/// Cuts the listed renderers off at the plane in which its object starts, facing the object's up.
class ClippingPlane final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;

    std::vector<Engine::Ref<Engine::MeshRenderer>> _clippedObjects;
};

} // namespace Infrastructure
