/*
 * Opens the next-level popup when the snake steps onto the platform and closes it when the snake
 * steps off, while a switch of visibility is passed on to listeners.
 */
#include "crusher/level/CrusherNextLevelPoint.h"

#include "engine/assets/Fields.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/screens/ScreenService.h"

using namespace Infrastructure;

namespace Crusher {

void CrusherNextLevelPoint::Describe(Engine::Fields& fields) {
    fields("owner", _owner);
}

void CrusherNextLevelPoint::OnPlayerEnter(Snake::CrusherSnakePlayer&) {
    Resolve<ScreenService>().ShowPopup(UI::UIPopupType::NEXT_LEVEL);
}

void CrusherNextLevelPoint::OnPlayerExit() {
    Resolve<ScreenService>().HidePopup(UI::UIPopupType::NEXT_LEVEL);
}

void CrusherNextLevelPoint::SetShown(bool isShown) {
    // Switched before the event is raised, so that a listener that asks IsShown already gets the
    // new answer.
    _owner->SetActive(isShown);
    OnStateChanged.Raise(isShown);
}

} // namespace Crusher
