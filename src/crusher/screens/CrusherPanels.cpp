/*
 * Connects the arena's panels to the game states, the mission and the rewards. The menu panel
 * leads into the gameplay state, and the gameplay panel starts its mission label when shown and
 * disposes of it when hidden. The complete-level panel pays first and then enters the load state,
 * whereas the failed-level panel loads the whole scene again.
 */
#include "crusher/screens/CrusherPanels.h"

#include "crusher/screens/CrusherUpgradesPopup.h"
#include "crusher/services/CrusherLevelsMangerService.h"
#include "crusher/startup/CrusherGameBootstrapper.h"
#include "crusher/states/CrusherStates.h"
#include "crusher/status/CrusherLevelStatus.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/input/IInputService.h"
#include "framework/loading/SceneMangerService.h"
#include "ui/counters/UIFxController.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

void CrusherUIMainMenuPanel::Describe(Fields& fields) {
    MainMenuPanelBase::Describe(fields);
    fields("upgradesPopup", _upgradesPopup);
}

void CrusherUIMainMenuPanel::OnShow() {
    MainMenuPanelBase::OnShow();
    // The rows are set up here as well as in the popup's own OnShow, so they are brought up to
    // date whenever the menu appears.
    _upgradesPopup->InitViews();
}

void CrusherUIMainMenuPanel::G_StartLevel() {
    CrusherGameBootstrapper::Instance->GameStateMachine().EnterState<CrusherGameplayState>();
    Log::Info("===> SNAKE CAN MOVE <===");
}

void CrusherUIGamePlayPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("missionLabel", _missionLabel)("missionData", _missionData);
}

void CrusherUIGamePlayPanel::Init() {
    UIPanel::Init();
    // The label takes ownership of the mission, which is tied to the shared level status.
    _missionLabel->Construct(std::make_unique<UI::EatAllEnemiesMission>(CrusherLevelStatus::Instance()), _missionData);
}

void CrusherUIGamePlayPanel::OnShow() {
    _missionLabel->Initialize();
}

void CrusherUIGamePlayPanel::OnHide() {
    // During a scene unload other objects may already be gone, so neither the label nor the input
    // service is touched then.
    if (!Scenes::IsUnloading()) {
        _missionLabel->Dispose();
        Resolve<IInputService>().ReleaseInput();
    }
}

void CrusherUICompleteLevelPanel::OnShow() {
    OfferReward(Resolve<CrusherLevelsMangerService>().CurrentLevelIndex(), IncomeReward());
}

void CrusherUICompleteLevelPanel::PayOut(int amount, Vector2 start) {
    TinyPlayerData::AddCoins(amount);
    // The coins are already credited at this point. The flight to the counter is only for show,
    // but the load state is entered from its callback.
    UI::UIFxController::Instance->TransferToCounter(CurrencyType::Coins, start, [] {
        CrusherGameBootstrapper::Instance->GameStateMachine().EnterState<CrusherLoadGameState>();
    });
}

void CrusherUIFailedLevelPanel::LoadLevel() {
    Resolve<SceneMangerService>().LoadScene(GameType::Malvero);
}

} // namespace Crusher
