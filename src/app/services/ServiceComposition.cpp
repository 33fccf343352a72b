/*
 * Builds the game's services in the order of their dependencies and then starts the proposal
 * events. `Install` only hands both steps to `GameServices`, which runs them. In `Build` a service
 * takes what it needs from the same `services` object that is being filled, so whatever it asks
 * for must be assigned further up. `Start` relies on the proposal service that `Build` made.
 */
#include "app/services/ServiceComposition.h"

#include "ads/services/AdsHelperService.h"
#include "analytics/AnalyticTracker.h"
#include "analytics/attribution/AppsFlyerAnalyticImplementationService.h"
#include "app/services/AbTestService.h"
#include "core/services/ApplicationVersionService.h"
#include "core/services/BackgroundService.h"
#include "core/services/GameServices.h"
#include "core/services/MemoryWarningService.h"
#include "core/services/TimeService.h"
#include "core/settings/IngameData.h"
#include "core/shop/ShopService.h"
#include "core/statistics/CommonStatisticsService.h"
#include "core/statistics/PlayerStatisticService.h"
#include "gameflow/proposal/PlayPorts.h"
#include "gameflow/proposal/ProposalService.h"
#include "gameflow/proposal/ProposalsLoader.h"
#include "gameflow/proposal/notifications/NotificationService.h"
#include "gameflow/proposal/rateus/RateUsService.h"
#include "levels/controllers/LevelControllerService.h"
#include "levels/environment/LevelEnvironment.h"
#include "levels/environment/LevelGraphicService.h"
#include "levels/order/LevelOrderService.h"
#include "levels/order/LevelsOrder.h"
#include "pets/service/PetsService.h"
#include "presentation/sound/MusicService.h"

namespace Inkvale {

void ServiceComposition::Install() {
    // Only the functions are handed over; no service is made at this point.
    GameServices::SetBuilder({&Build, &Start});
}

void ServiceComposition::Build(GameServices& services) {
    services.applicationVersion = Make<ApplicationVersionService>();
    services.memoryWarning = Make<MemoryWarningService>();
    // Comes early because many of the services below take it: music, time, both statistics, level
    // control, proposals and the analytic tracker.
    services.levelEnvironment = Make<Inkvale::LevelEnvironment>();
    services.abTestService = Make<Inkvale::AbTestService>();
    // The first service here that takes another one, so the A/B service has to stand above it.
    services.rateUsService = Make<Inkvale::RateUsService>(services.AbTestService());
    services.backgroundService = Make<Inkvale::BackgroundService>();
    services.levelGraphicService = Make<Inkvale::LevelGraphicService>();
    services.analyticImplementationService = Make<AppsFlyerAnalyticImplementationService>();
    services.musicService = Make<Inkvale::MusicService>(services.LevelEnvironment());
    // Needs the background service as well as the level environment. The tracker at the end takes
    // this service in turn.
    services.time = Make<TimeService>(services.BackgroundService(), services.LevelEnvironment());
    services.commonStatisticService = Make<CommonStatisticsService>(services.LevelEnvironment());
    services.playerStatisticService = Make<Inkvale::PlayerStatisticService>(services.LevelEnvironment());
    services.levelControllerService =
        Make<Inkvale::LevelControllerService>(services.LevelEnvironment(), services.PlayerStatisticService());
    services.shopService = Make<Inkvale::ShopService>(services.PlayerStatisticService());
    // Sits below the shop, both statistics services and level control, since it takes all of them.
    // Moving it up would pass on a service that is not yet there.
    services.petsService = Make<Inkvale::PetsService>(services.ShopService(), services.CommonStatisticService(),
                                                      services.LevelControllerService(),
                                                      services.PlayerStatisticService(), services.AbTestService());
    // Dereferences the levels order in the settings, so the settings must hold one before `Build`
    // runs. It also takes the pets service, which keeps it below that one.
    services.levelOrderService = Make<Inkvale::LevelOrderService>(*IngameData::Settings().levelsOrder,
                                                                  services.AbTestService(), services.PetsService());
    services.adsHelperService =
        Make<Inkvale::AdsHelperService>(services.AbTestService(), services.CommonStatisticService());
    // Takes seven services, the most of any here, and so stands near the end. The play ports, the
    // loader and the notifications all hang on it and must follow.
    services.proposalService =
        Make<Inkvale::ProposalService>(services.MusicService(), services.CommonStatisticService(),
                                       services.AbTestService(), services.LevelEnvironment(), services.RateUsService(),
                                       services.ShopService(), services.PlayerStatisticService());
    // From here on play asks the proposals through its own ports.
    FillPlayPorts(*services.ProposalService());
    services.proposalsLoader = Make<Inkvale::ProposalsLoader>(services.ProposalService());
    // Gets the list of events, not the service, so the proposals must already exist to be asked
    // for it.
    services.notificationService = Make<Inkvale::NotificationService>(services.ProposalService()->Events());
    services.analyticTracker = Make<Inkvale::AnalyticTracker>(services.LevelEnvironment(), services.Time());
}
// The events start here rather than in their constructors, since starting one may ask the registry, which exists only
// now. They start in the order of their kinds' list (`ProposalEvents`), which each row's order fixes.
void ServiceComposition::Start(GameServices& services) {
    // An event may have nothing to start: its `Starter` is then null and it is passed over.
    for (const ProposalEvent& event : services.ProposalService()->Events())
        if (IInitializable* starter = event.Starter()) starter->Initialize();
}

}  // namespace Inkvale
