#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Shows one of two looks. It starts in the active one.
class SwapStateButton final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetState(bool isButtonActive);

private:
    void OnStart() override { SetState(_currentState); }

    Engine::Ref<Engine::GameObject> _activeState;
    Engine::Ref<Engine::GameObject> _inactiveState;
    bool _currentState = true;
};

} // namespace UI
