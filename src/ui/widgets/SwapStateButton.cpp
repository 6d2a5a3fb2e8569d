/*
 * Switches between two objects so that one is active at a time, and remembers the choice, which
 * OnStart applies again; a state set before then survives.
 */
#include "ui/widgets/SwapStateButton.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace UI {

void SwapStateButton::Describe(Fields& fields) {
    fields("activeState", _activeState)("inactiveState", _inactiveState);
}

void SwapStateButton::SetState(bool isButtonActive) {
    _currentState = isButtonActive;
    _activeState->SetActive(isButtonActive);
    _inactiveState->SetActive(!isButtonActive);
}

} // namespace UI
