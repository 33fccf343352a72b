/*
 * Builds the fixed proposals from the settings and the services, then lets the event list make the
 * events on top of them. The fixed ones are made in the initializer list, which reads
 * IngameData::Settings() at once, so the settings have to be there before the service is
 * constructed. The events are made in the constructor's body, when the members are complete. The
 * destructor empties the event list from the back while the fixed proposals still exist, so a
 * later event goes before the earlier ones it may have found through its context.
 */
#include "gameflow/proposal/ProposalService.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/settings/IngameData.h"
#include "gameflow/proposal/forcemeter/ForceMeterController.h"
#include "gameflow/proposal/forcemeter/ForceMeterRewardPackSettings.h"
#include "gameflow/proposal/lottery/RouletteRewardController.h"
#include "gameflow/proposal/lottery/RouletteRewardPackSettings.h"
#include "gameflow/proposal/packs/SingleRewardPackSettings.h"
#include "gameflow/proposal/spinroulette/SpinRouletteController.h"
#include "gameflow/proposal/spinroulette/SpinRouletteSettings.h"

namespace Inkvale {

// Each line below makes a proposal, in the order of the members; then the events, in the order of their list.
ProposalService::ProposalService(IMusicService* musicService, ICommonStatisticsService* commonStatisticsService,
                                 IAbTestService* abTestService, ILevelEnvironment* levelEnvironment,
                                 IRateUsService* rateUsService, IShopService* shopService,
                                 IPlayerStatisticService* playerStatisticService)
    : rouletteReward(Make<Inkvale::RouletteRewardController>(IngameData::Settings().rouletteRewardSettings,
                                                             abTestService, levelEnvironment)),
      shop(IngameData::Settings().shopResultSettings, abTestService, levelEnvironment),
      premiumShop(IngameData::Settings().premiumShopResultSettings, abTestService, levelEnvironment),
      currencyMultiplier(abTestService, levelEnvironment),
      rateUs(commonStatisticsService, rateUsService),
      spinRoulette(Make<Inkvale::SpinRouletteController>(IngameData::Settings().spinRouletteSettings, musicService,
                                                         abTestService, commonStatisticsService)),
      forceMeter(Make<Inkvale::ForceMeterController>(IngameData::Settings().forceMeterRewardPackSettings, abTestService,
                                                     levelEnvironment)),
      videoShooterSkin(IngameData::Settings().shooterSkinPanelsSettings, abTestService, commonStatisticsService),
      videoWeaponSkin(IngameData::Settings().weaponSkinPanelsSettings, abTestService, commonStatisticsService),
      skinProposal(levelEnvironment, abTestService, shopService),
      shooterSkinPanel(IngameData::Settings().shooterSkinPanelsSettings,
                       PrefsKeys::Proposal::UiPanelShooterSkinShowsCount),
      weaponSkinPanel(IngameData::Settings().weaponSkinPanelsSettings,
                      PrefsKeys::Proposal::UiPanelWeaponSkinShowsCount) {
    // The context borrows the service pointers and owns none of them. Its `made` stays null here,
    // since MakeAll points its own copy at the list that it is filling.
    ProposalEventContext context;
    context.musicService = musicService;
    context.commonStatisticsService = commonStatisticsService;
    context.abTestService = abTestService;
    context.levelEnvironment = levelEnvironment;
    context.shopService = shopService;
    context.playerStatisticService = playerStatisticService;
    // The member is assigned when the whole list is done, so Events() is still empty while the
    // makers run. A maker finds earlier events through `Made<T>()` instead: with orders 10 and 20,
    // the second can find the first, but the first gets null for the second. The rows' `connect`
    // is not called here.
    events = ProposalEvents::MakeAll(context);
}

// The events go first, the last made first, as members would.
ProposalService::~ProposalService() {
    while (!events.empty()) events.pop_back();
}

}  // namespace Inkvale
