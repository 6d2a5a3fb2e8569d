#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Infrastructure {

/// Has the listed objects drawn after the ordinary transparent ones.
class MaskObject final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;

    std::vector<Engine::Ref<Engine::GameObject>> _maskedObjects;
};

} // namespace Infrastructure
