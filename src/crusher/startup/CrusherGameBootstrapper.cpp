/*
 * Builds the services hub, then a state machine on top of it, and starts play by entering
 * CrusherBootState. CreateServices has to run before the other two methods.
 */
#include "crusher/startup/CrusherGameBootstrapper.h"

#include "crusher/services/CrusherLevelsMangerService.h"
#include "crusher/services/CrusherStyleService.h"
#include "crusher/startup/CrusherServicesHub.h"
#include "crusher/states/CrusherStates.h"

using namespace Infrastructure;

namespace Crusher {

ServicesHubBase& CrusherGameBootstrapper::CreateServices(ICoroutineRunnerService& coroutineRunner) {
    Instance = this;
    auto& hub = ServicesHubBase::Build<CrusherServicesHub>(coroutineRunner);
    _gameStateMachine = std::make_unique<CrusherGameStateMachine>(hub);
    return hub;
}

bool CrusherGameBootstrapper::IsContentReady() const {
    // Both services must be ready; the levels are not asked while the style is still loading.
    return Hub()->Resolve<CrusherStyleService>().IsReady() && Hub()->Resolve<CrusherLevelsMangerService>().IsReady();
}

void CrusherGameBootstrapper::StartGame() {
    _gameStateMachine->EnterState<CrusherBootState>();
}

} // namespace Crusher
