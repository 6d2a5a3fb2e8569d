#pragma once

#include "ui/core/ScreenBase.h"

namespace Engine {
class Button;
}

namespace Infrastructure {
class GameStateMachine;
}

namespace UI {

/// A screen whose one button loads the level, through the state machine that it was given as its parameter.
class LoadLevelScreen : public ScreenBase {
public:
    void Init(Engine::Object* parameter) override;
    void Dispose() override;

protected:
    Engine::Ref<Engine::Button> _button;

private:
    void Button_OnClick();

    Engine::Ref<Infrastructure::GameStateMachine> _stateMachine;
};

class VictoryScreen final : public LoadLevelScreen {
public:
    void Describe(Engine::Fields& fields) override;
};

class LoseScreen final : public LoadLevelScreen {
public:
    void Describe(Engine::Fields& fields) override;
};

} // namespace UI
