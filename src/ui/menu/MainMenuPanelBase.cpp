/*
 * Routes touches to this menu while it is shown and turns the first press into a call to the
 * derived menu's G_StartLevel. Derived classes that override OnShow or OnHide must call these
 * versions, or the press is never connected or stays connected after hiding.
 */
#include "ui/menu/MainMenuPanelBase.h"

#include "engine/assets/Fields.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/input/IInputService.h"
#include "framework/input/InputHandler.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void MainMenuPanelBase::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("inputHandler", _inputHandler);
    fields.Action("G_StartLevel", this, &MainMenuPanelBase::G_StartLevel);
}

void MainMenuPanelBase::OnShow() {
    Resolve<IInputService>().SetInputHandler(*_inputHandler);
    _inputHandler->OnDown.Add(this, [this](const PointerEvent&) { G_StartLevel(); });
}

void MainMenuPanelBase::OnHide() {
    _inputHandler->OnDown.Remove(this);
}

} // namespace UI
