/*
 * Builds the arena's five states up front, giving each the services it calls, resolved from the
 * hub during construction. Boot, loading and gameplay also get the machine, because they enter the
 * next state themselves; the main menu and result states do not.
 */
#include "crusher/states/CrusherGameStateMachine.h"

#include "crusher/services/CrusherGameService.h"
#include "crusher/services/CrusherLevelsMangerService.h"
#include "crusher/startup/CrusherServicesHub.h"
#include "crusher/states/CrusherStates.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "sdk/review/CrusherRateUsService.h"

using namespace Crusher;

namespace Infrastructure {

CrusherGameStateMachine::CrusherGameStateMachine(CrusherServicesHub& servicesHub) {
    auto& gameService = servicesHub.Resolve<CrusherGameService>();
    // The state just stores this reference and makes no call on the half-built machine.
    AddState<CrusherBootState>(*this);
    AddState<CrusherLoadGameState>(*this, gameService, servicesHub.Resolve<ICoroutineRunnerService>());
    AddState<CrusherMainMenuState>();
    AddState<CrusherGameplayState>(*this, servicesHub.Resolve<CrusherLevelsMangerService>(), gameService,
                                   servicesHub.Resolve<CrusherRateUsService>());
    AddState<CrusherResultState>();
}

} // namespace Infrastructure
