#pragma once

#include "engine/scene/Component.h"

namespace Device {
class InGameAdTexture;
}

namespace Infrastructure {

/// Logs what plays on the balloon.
class AdBalloonListener final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    Engine::Ref<Device::InGameAdTexture> _animatedTexture;
};

} // namespace Infrastructure
