/*
 * Polls the button every frame and swaps the sprites when its interactable flag differs from the
 * last one applied. SetState records the flag as it applies it.
 */
#include "ui/widgets/UIButtonInactiveSpriteSwapper.h"

#include "engine/ui/Button.h"

using namespace Engine;

namespace UI {

void UIButtonInactiveSpriteSwapper::Describe(Fields& fields) {
    fields("activeImages", _activeImages);
}

void UIButtonInactiveSpriteSwapper::SetState(bool interactability) {
    _prevState = interactability;
    SetActive(_activeImages, interactability);
}

void UIButtonInactiveSpriteSwapper::OnCreate() {
    _button = Host().RequireComponent<Button>();
    // Applies the state at once, so the sprites are right even when the flag equals the initial
    // _prevState.
    SetState(_button->IsInteractable());
}

void UIButtonInactiveSpriteSwapper::Update() {
    if (_button->IsInteractable() != _prevState) {
        SetState(_button->IsInteractable());
    }
}

} // namespace UI
