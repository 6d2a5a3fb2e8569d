#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Toggle;
}

namespace UI {

/// Flips the saved vibration setting whenever its toggle changes.
class UIVibroButton final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Toggle> _toggle;
};

} // namespace UI
