/*
 * Loads the scene of the game type set on the button.
 */
#include "ui/menu/UISwitchSceneButton.h"

#include "engine/ui/Button.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/SceneMangerService.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void UISwitchSceneButton::Describe(Fields& fields) {
    // The button reference is inherited and bound here under this class's own key.
    fields("switchSceneButton", _button)("gameType", _gameType);
}

void UISwitchSceneButton::Button_OnClick() {
    Resolve<SceneMangerService>().LoadScene(_gameType);
}

} // namespace UI
