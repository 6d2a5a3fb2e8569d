/*
 * Registers the arena's services in order of need: a service is registered before another takes it
 * as an argument. The order of the lines is therefore part of the wiring, and a new service
 * belongs below those it uses.
 */
#include "crusher/startup/CrusherServicesHub.h"

#include "crusher/input/CrusherInputService.h"
#include "crusher/services/CrusherCameraService.h"
#include "crusher/services/CrusherGameService.h"
#include "crusher/services/CrusherLevelsMangerService.h"
#include "crusher/services/CrusherPlayerService.h"
#include "crusher/services/CrusherStyleService.h"
#include "framework/feedback/VfxService.h"
#include "framework/feedback/VibrationService.h"
#include "framework/loading/GameObjectsService.h"
#include "framework/loading/SceneMangerService.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "framework/screens/ScreenService.h"
#include "sdk/ads/AdsService.h"
#include "sdk/analytics/AdRevenueEventsService.h"
#include "sdk/review/CrusherRateUsService.h"

using namespace Crusher;

namespace Infrastructure {

void CrusherServicesHub::RegisterServices(ICoroutineRunnerService& coroutineRunner) {
    // The runner already exists and is handed in, so it is shared here, not created.
    RegisterSharedService<ICoroutineRunnerService>(coroutineRunner);
    auto& resources = RegisterService<ResourcesService>().Resolve<ResourcesService>();
    RegisterService<AdRevenueEventsService>();
    RegisterService<CrusherStyleService>(resources);
    RegisterService<VfxService>(resources);
    auto& objects = RegisterService<GameObjectsService>(resources).Resolve<GameObjectsService>();
    // Registered under the interface, so the services below receive IInputService and do not
    // depend on the arena's own input class.
    auto& input = RegisterService<IInputService, CrusherInputService>(coroutineRunner).Resolve<IInputService>();
    RegisterService<SceneMangerService>();
    RegisterService<CrusherLevelsMangerService>(objects, resources, Resolve<CrusherStyleService>());
    // Resolved once here for the rate-us, player, camera and game services that follow.
    auto& levels = Resolve<CrusherLevelsMangerService>();
    RegisterService<CrusherRateUsService>(coroutineRunner, levels);
    RegisterService<ScreenService>();
    RegisterService<CrusherPlayerService>(objects, levels);
    RegisterService<CrusherCameraService>(resources, levels, coroutineRunner);
    // Takes the screen service, so it has to stay below that registration.
    RegisterService<AdsService>(resources, objects, Resolve<ScreenService>(), input, GameType::Malvero);
    RegisterService<VibrationService>(resources, coroutineRunner);
    // Comes last, as it needs the player and ads services as well as the input, levels and loading
    // ones.
    RegisterService<CrusherGameService>(input, levels, Resolve<CrusherPlayerService>(), Resolve<AdsService>(),
                                        resources, objects);
}

} // namespace Infrastructure
