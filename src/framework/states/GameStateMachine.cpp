/*
 * Creates the game's five states, each once, and hands them the services they work with. The
 * services are resolved from the hub here and kept by the states as references, so the states
 * never look them up again. States that move on by themselves also get the machine; MainMenuState
 * and ResultState do not, and are left by a call from elsewhere.
 */
#include "framework/states/GameStateMachine.h"

#include "framework/gameplay/GameService.h"
#include "framework/hub/ServicesHub.h"
#include "framework/loading/LevelsMangerService.h"
#include "framework/loading/ResourcesService.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "framework/states/BootState.h"
#include "framework/states/GameplayState.h"
#include "framework/states/LoadGameState.h"
#include "framework/states/MainMenuState.h"
#include "framework/states/ResultState.h"
#include "sdk/ads/AdsService.h"
#include "sdk/ingame/InGameAdsService.h"
#include "sdk/notifications/PushNotificationService.h"
#include "sdk/review/RateUsService.h"

namespace Infrastructure {

// The hub must already hold these services, and they must outlive the machine.
GameStateMachine::GameStateMachine(ServicesHub& servicesHub) {
    auto& notifications = servicesHub.Resolve<PushNotificationService>();
    auto& game = servicesHub.Resolve<GameService>();
    auto& ads = servicesHub.Resolve<AdsService>();
    auto& levels = servicesHub.Resolve<LevelsMangerService>();

    // The order of these calls does not matter, as states are found by class. Nothing is entered
    // yet: CurrentState stays null until the bootstrapper starts the game.
    AddState<BootState>(*this, notifications);
    AddState<LoadGameState>(*this, game, servicesHub.Resolve<ResourcesService>(), ads, levels,
                            servicesHub.Resolve<ICoroutineRunnerService>(), notifications);
    AddState<MainMenuState>();
    AddState<GameplayState>(*this, levels, game, servicesHub.Resolve<RateUsService>(),
                            servicesHub.Resolve<InGameAdsService>());
    AddState<ResultState>(ads);
}

} // namespace Infrastructure
