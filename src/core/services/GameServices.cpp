#include "core/services/GameServices.h"

#include "core/abtest/AbTestService.h"
#include "core/analytics/AnalyticTracker.h"
#include "core/analytics/AppsFlyerAnalyticImplementationService.h"
#include "core/services/AdsHelperService.h"
#include "core/services/ApplicationVersionService.h"
#include "core/services/BackgroundService.h"
#include "core/services/MemoryWarningService.h"
#include "core/services/MusicService.h"
#include "core/services/TimeService.h"
#include "core/settings/IngameData.h"
#include "core/shop/ShopService.h"
#include "core/statistics/CommonStatisticsService.h"
#include "core/statistics/PlayerStatisticService.h"
#include "engine/base/ClassWide.h"
#include "gameflow/proposal/ProposalService.h"
#include "gameflow/proposal/ProposalsLoader.h"
#include "gameflow/proposal/boltreach/BoltreachProposeController.h"
#include "gameflow/proposal/happyhours/HappyHoursLeagueProposeController.h"
#include "gameflow/proposal/happyhours/HappyHoursSeasonEventProposeController.h"
#include "gameflow/proposal/league/LeagueProposeController.h"
#include "gameflow/proposal/monopoly/MonopolyProposeController.h"
#include "gameflow/proposal/notifications/NotificationService.h"
#include "gameflow/proposal/rateus/RateUsService.h"
#include "gameflow/proposal/seasonevent/SeasonEventProposeController.h"
#include "levels/controllers/LevelControllerService.h"
#include "levels/environment/LevelEnvironment.h"
#include "levels/environment/LevelGraphicService.h"
#include "levels/order/LevelOrderService.h"
#include "levels/order/LevelsOrder.h"
#include "pets/service/PetsService.h"

namespace Inkvale {

namespace {

struct State {
    bool isInitialized = false;
    std::unique_ptr<GameServices> instance;
};

}  // namespace

GameServices* GameServices::Instance() {
    State& state = ClassWide<State>();
    if (!std::exchange(state.isInitialized, true)) {
        state.instance = std::make_unique<GameServices>();
        state.instance->InitializeServices();
    }
    return state.instance.get();
}

bool GameServices::IsInstanceExist() {
    return ClassWide<State>().instance != nullptr;
}

GameServices::GameServices() {
    applicationVersion = Make<ApplicationVersionService>();
    memoryWarning = Make<MemoryWarningService>();
    levelEnvironment = Make<Inkvale::LevelEnvironment>();
    abTestService = Make<Inkvale::AbTestService>();
    rateUsService = Make<Inkvale::RateUsService>(AbTestService());
    backgroundService = Make<Inkvale::BackgroundService>();
    levelGraphicService = Make<Inkvale::LevelGraphicService>();
    analyticImplementationService = Make<AppsFlyerAnalyticImplementationService>();
    musicService = Make<Inkvale::MusicService>(LevelEnvironment());
    time = Make<TimeService>(BackgroundService(), LevelEnvironment());
    commonStatisticService = Make<CommonStatisticsService>(LevelEnvironment());
    playerStatisticService = Make<Inkvale::PlayerStatisticService>(LevelEnvironment());
    levelControllerService = Make<Inkvale::LevelControllerService>(LevelEnvironment(), PlayerStatisticService());
    shopService = Make<Inkvale::ShopService>(PlayerStatisticService());
    petsService = Make<Inkvale::PetsService>(ShopService(), CommonStatisticService(), LevelControllerService(),
                                             PlayerStatisticService(), AbTestService());
    levelOrderService =
        Make<Inkvale::LevelOrderService>(*IngameData::Settings().levelsOrder, AbTestService(), PetsService());
    adsHelperService = Make<Inkvale::AdsHelperService>(AbTestService(), CommonStatisticService());
    proposalService =
        Make<Inkvale::ProposalService>(MusicService(), CommonStatisticService(), AbTestService(), LevelEnvironment(),
                                       RateUsService(), ShopService(), PlayerStatisticService());
    proposalsLoader = Make<Inkvale::ProposalsLoader>(ProposalService());
    notificationService = Make<Inkvale::NotificationService>(ProposalService()->MonopolyProposeController(),
                                                             ProposalService()->BoltreachProposeController(),
                                                             ProposalService()->SeasonEventProposeController());
    analyticTracker = Make<Inkvale::AnalyticTracker>(LevelEnvironment(), Time());
}

GameServices::~GameServices() = default;

// The events start here rather than in their constructors, since starting one may ask the registry, which exists only
// now. The order is the monopoly board, the spin-off, the season, the league, then the league's and the season's happy
// hours; an event that this build lacks is none and is left out.
void GameServices::InitializeServices() {
    [[maybe_unused]] IProposalService* proposals = ProposalService();
    if (auto* monopoly = proposals->MonopolyProposeController()) monopoly->Initialize();
    if (auto* boltreach = proposals->BoltreachProposeController()) boltreach->Initialize();
    if (auto* season = proposals->SeasonEventProposeController()) season->Initialize();
    if (auto* league = proposals->LeagueProposeController()) league->Initialize();
    if (auto* happyHours = proposals->HappyHoursLeagueProposeController()) happyHours->Initialize();
    if (auto* happyHours = proposals->HappyHoursSeasonEventProposeController()) happyHours->Initialize();
}

}  // namespace Inkvale
