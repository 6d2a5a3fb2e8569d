/*
 * Binds a result screen's single button to loading the level: Init subscribes, Dispose
 * unsubscribes, and each subclass maps its own field name to the shared button.
 */
#include "ui/core/ResultScreens.h"

#include "engine/ui/Button.h"
#include "framework/states/GameStateMachine.h"
#include "framework/states/LoadGameState.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void LoadLevelScreen::Init(Object* parameter) {
    _button->OnClick.Add(this, &LoadLevelScreen::Button_OnClick);
    // Gives null for a null parameter or another type, and then a press does nothing.
    _stateMachine = dynamic_cast<GameStateMachine*>(parameter);
}

void LoadLevelScreen::Dispose() {
    _button->OnClick.Remove(this);
}

void LoadLevelScreen::Button_OnClick() {
    if (_stateMachine) {
        _stateMachine->EnterState<LoadGameState>();
    }
}

void VictoryScreen::Describe(Fields& fields) {
    fields("nextButton", _button);
}

void LoseScreen::Describe(Fields& fields) {
    fields("restartButton", _button);
}

} // namespace UI
