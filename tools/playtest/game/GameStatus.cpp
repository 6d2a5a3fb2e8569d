/*
 * Describes the running game for the session's `state` answer. It asks whichever bootstrapper
 * exists for its state machine, and adds the panel, popups, snake and balances. It may be called
 * before the services are up, so what depends on them is guarded and gets a null or UNKNOWN value
 * instead.
 */
#include "playtest/game/GameStatus.h"

#include "crusher/startup/CrusherGameBootstrapper.h"
#include "engine/assets/Types.h"
#include "engine/core/Enum.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/screens/ScreenService.h"
#include "framework/startup/GameBootstrapper.h"
#include "playtest/Session.h"
#include "snake/level/SnakeLevel.h"
#include "snake/player/PlayerSnakeBase.h"
#include "ui/core/UIPopup.h"

namespace Playtest {

using namespace Engine;
using namespace Infrastructure;

namespace {

// The container is asked only once it is known to exist.
bool HasServices() {
    return ServicesHubBase::HasContainer() && ServicesHubBase::Container().IsServicesInitialized();
}

// If both bootstrappers exist, the framework's own takes precedence over the arena's. Null means
// that the services are not ready or neither bootstrapper exists.
const StateMachine* CurrentMachine() {
    if (HasServices() && GameBootstrapper::Instance) {
        return &GameBootstrapper::Instance->GameStateMachine();
    }
    if (HasServices() && Crusher::CrusherGameBootstrapper::Instance) {
        return &Crusher::CrusherGameBootstrapper::Instance->GameStateMachine();
    }
    return nullptr;
}

Json VisiblePopups() {
    Json popups = Json::Array();
    for (const UI::UIPopup* popup : Scenes::FindAll<UI::UIPopup>()) {
        if (popup->IsVisible()) {
            popups.Push(EnumName(popup->PopupType()));
        }
    }
    return popups;
}

// Without a snake in the scene this is a default Json, so the field is present in the state even
// then.
Json PlayerSnake() {
    const auto* snake = Scenes::Find<Snake::PlayerSnakeBase>();
    if (!snake) {
        return {};
    }
    return Json().Set("level", snake->Level().CurrentSnakeLevel()).Set("position", ToJson(snake->Host().Position()));
}

} // namespace

std::string CurrentStateName() {
    const StateMachine* machine = CurrentMachine();
    const IExitableState* state = machine ? machine->CurrentState() : nullptr;
    // Dereferencing inside typeid gives the state's actual class, not the interface it is held by.
    return state ? Types::NameOf(typeid(*state)) : "";
}

void DescribeGame(Json& state) {
    const std::string stateName = CurrentStateName();
    state.Set("state", stateName.empty() ? Json() : Json(stateName));
    state.Set("panel",
              EnumName(HasServices() ? Resolve<ScreenService>().CurrentPanelType() : UI::UIPanelType::UNKNOWN));
    state.Set("popups", VisiblePopups());
    state.Set("level", TinyPlayerData::CurrentLevelIndex());
    // Read straight from the stored preferences, so the key must match the stored one letter for
    // letter. A negative value is reported as 0.
    state.Set("arena", std::max(Prefs::GetInt("CrusherCurrenLevelIndex"), 0));
    state.Set("snake", PlayerSnake());
    state.Set("coins", TinyPlayerData::Coins());
    state.Set("crusherCoins", TinyPlayerData::GetCurrency(CurrencyType::CrusherCoins));
    state.Set("bones", TinyPlayerData::GetBones());
}

} // namespace Playtest
