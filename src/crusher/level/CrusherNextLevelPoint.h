#pragma once

#include "crusher/level/PlayerTrigger.h"

namespace Crusher {

/// The platform that offers the next arena for as long as the snake stands on it.
class CrusherNextLevelPoint final : public PlayerTrigger {
public:
    /// True when shown, false when hidden.
    Engine::Event<bool> OnStateChanged;

    void Describe(Engine::Fields& fields) override;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsShown() const { return _owner->IsActiveSelf(); }

private:
    void OnPlayerEnter(Snake::CrusherSnakePlayer& player) override;
    void OnPlayerExit() override;
    void SetShown(bool isShown);

    /// What is shown and hidden; the trigger lies on or below it.
    Engine::Ref<Engine::GameObject> _owner;
};

} // namespace Crusher
