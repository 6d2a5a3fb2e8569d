/*
 * Listens to the gameplay, main-menu and result states only while enabled, and drops all three
 * subscriptions when disabled.
 */
#include "crusher/screens/CrusherUIStateListner.h"

#include "crusher/states/CrusherStates.h"

using namespace Infrastructure;

namespace Crusher {

void CrusherUIStateListner::OnEnable() {
    CrusherGameplayState::OnStateEnter.Add(this, &CrusherUIStateListner::OnGameplayEntered_Handler);
    // The lambda is added with this object as its owner, which is what lets OnDisable remove it
    // without keeping a handle.
    CrusherMainMenuState::OnEnterState.Add(this, [] { ShowPanel(UI::UIPanelType::MAIN_MENU_PANEL, false); });
    CrusherResultState::OnPlayerLost.Add(this, &CrusherUIStateListner::OnPlayerLost_Handler);
}

void CrusherUIStateListner::OnDisable() {
    CrusherGameplayState::OnStateEnter.Remove(this);
    CrusherMainMenuState::OnEnterState.Remove(this);
    CrusherResultState::OnPlayerLost.Remove(this);
}

} // namespace Crusher
