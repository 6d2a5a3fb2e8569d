/*
 * Builds the services of the runner scene and passes each one the earlier services it depends on.
 * The order of the lines is therefore a rule: a service has to come after those its constructor
 * takes. The base class reuses this order for initialising, updating and disposing, and reverses
 * it when the hub is destroyed.
 */
#include "framework/hub/ServicesHub.h"

#include "framework/camera/CameraService.h"
#include "framework/feedback/TimeService.h"
#include "framework/feedback/VfxService.h"
#include "framework/feedback/VibrationService.h"
#include "framework/gameplay/EnemiesService.h"
#include "framework/gameplay/GameService.h"
#include "framework/gameplay/LinkService.h"
#include "framework/gameplay/PlayerService.h"
#include "framework/gameplay/TutorialService.h"
#include "framework/input/InputService.h"
#include "framework/loading/GameObjectsService.h"
#include "framework/loading/LevelsMangerService.h"
#include "framework/loading/ResourcesService.h"
#include "framework/loading/SceneMangerService.h"
#include "framework/loading/StyleService.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "framework/screens/ScreenService.h"
#include "sdk/ads/AdsService.h"
#include "sdk/analytics/AdRevenueEventsService.h"
#include "sdk/ingame/InGameAdsService.h"
#include "sdk/notifications/PushNotificationService.h"
#include "sdk/review/RateUsService.h"

namespace Infrastructure {

void ServicesHub::RegisterServices(ICoroutineRunnerService& coroutineRunner) {
    // Filed without ownership, so destroying the hub leaves the runner alive.
    RegisterSharedService(coroutineRunner);
    RegisterService<LinkService>();
    // RegisterService returns the hub, which is why Resolve can be chained to fetch the service
    // just made. The reference stays good as more are added, because the hub's list holds pointers
    // and not the services themselves.
    auto& resources = RegisterService<ResourcesService>().Resolve<ResourcesService>();
    RegisterService<AdRevenueEventsService>();
    RegisterService<PushNotificationService>(resources);
    // Filed under the interface alone: Resolve<ITimeService>() finds it, while
    // Resolve<TimeService>() would throw.
    RegisterService<ITimeService, TimeService>(coroutineRunner, resources);
    RegisterService<StyleService>(resources);
    RegisterService<VfxService>(resources);
    auto& objects = RegisterService<GameObjectsService>(resources).Resolve<GameObjectsService>();
    auto& input = RegisterService<IInputService, InputService>(coroutineRunner).Resolve<IInputService>();
    RegisterService<SceneMangerService>();
    RegisterService<LevelsMangerService>(objects, resources, Resolve<StyleService>());
    auto& levels = Resolve<LevelsMangerService>();
    RegisterService<InGameAdsService>(objects);
    RegisterService<RateUsService>(coroutineRunner, levels);
    RegisterService<ScreenService>();
    auto& player = RegisterService<PlayerService>(objects, levels).Resolve<PlayerService>();
    RegisterService<EnemiesService>(coroutineRunner, player, resources);
    RegisterService<CameraService>(player, resources, levels, coroutineRunner);
    RegisterService<AdsService>(resources, objects, Resolve<ScreenService>(), input, GameType::Zanthor);
    RegisterService<VibrationService>(resources, coroutineRunner);
    RegisterService<TutorialService>(levels, player);
    // Comes last because it takes services from all over the list. An earlier service that needs
    // it, such as LevelsMangerService, cannot get it in its constructor and resolves it in Init.
    RegisterService<GameService>(input, levels, player, Resolve<EnemiesService>());
}

} // namespace Infrastructure
