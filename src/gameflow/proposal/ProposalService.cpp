#include "gameflow/proposal/ProposalService.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/settings/IngameData.h"
#include "gameflow/proposal/boltreach/BoltreachProposeController.h"
#include "gameflow/proposal/boltreach/BoltreachSettings.h"
#include "gameflow/proposal/boltreach/BoltreachVisualSettings.h"
#include "gameflow/proposal/forcemeter/ForceMeterController.h"
#include "gameflow/proposal/forcemeter/ForceMeterRewardPackSettings.h"
#include "gameflow/proposal/happyhours/HappyHoursLeagueProposeController.h"
#include "gameflow/proposal/happyhours/HappyHoursSeasonEventProposeController.h"
#include "gameflow/proposal/happyhours/HappyHoursVisualSettings.h"
#include "gameflow/proposal/league/LeagueProposeController.h"
#include "gameflow/proposal/league/LeagueSettings.h"
#include "gameflow/proposal/league/LeagueVisualSettings.h"
#include "gameflow/proposal/lottery/RouletteRewardController.h"
#include "gameflow/proposal/lottery/RouletteRewardPackSettings.h"
#include "gameflow/proposal/mansion/MansionProposeController.h"
#include "gameflow/proposal/mansion/MansionRewardController.h"
#include "gameflow/proposal/monopoly/MonopolyProposeController.h"
#include "gameflow/proposal/monopoly/MonopolySettings.h"
#include "gameflow/proposal/monopoly/MonopolyVisualSettings.h"
#include "gameflow/proposal/packs/SingleRewardPackSettings.h"
#include "gameflow/proposal/seasonevent/SeasonEventProposeController.h"
#include "gameflow/proposal/seasonevent/SeasonEventSettings.h"
#include "gameflow/proposal/seasonevent/SeasonEventVisualSettings.h"
#include "gameflow/proposal/spinroulette/SpinRouletteController.h"
#include "gameflow/proposal/spinroulette/SpinRouletteSettings.h"

namespace Inkvale {

// Each event's line below makes it, in the order of the members; a feature that this build lacks stays none.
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
      mansionReward(Make<Inkvale::MansionRewardController>()),
      mansionPropose(Make<Inkvale::MansionProposeController>()),
      shooterSkinPanel(IngameData::Settings().shooterSkinPanelsSettings,
                       PrefsKeys::Proposal::UiPanelShooterSkinShowsCount),
      weaponSkinPanel(IngameData::Settings().weaponSkinPanelsSettings,
                      PrefsKeys::Proposal::UiPanelWeaponSkinShowsCount),
      monopoly(Make<Inkvale::MonopolyProposeController>(IngameData::Settings().monopoly.settings,
                                                        IngameData::Settings().monopoly.visualSettings, abTestService,
                                                        commonStatisticsService, playerStatisticService)),
      boltreach(Make<Inkvale::BoltreachProposeController>(
          IngameData::Settings().boltreach.settings, IngameData::Settings().boltreach.visualSettings, abTestService,
          commonStatisticsService, playerStatisticService)),
      seasonEvent(Make<Inkvale::SeasonEventProposeController>(
          IngameData::Settings().seasonEvent.seasonEventSettings.Get(),
          IngameData::Settings().seasonEvent.seasonEventVisualSettings.Get(), abTestService, shopService,
          commonStatisticsService, playerStatisticService)),
      league(Make<Inkvale::LeagueProposeController>(IngameData::Settings().league.leagueSettings,
                                                    IngameData::Settings().league.leagueVisualSettings, abTestService,
                                                    commonStatisticsService, playerStatisticService)),
      happyHoursLeague(Make<Inkvale::HappyHoursLeagueProposeController>(
          league.get(), IngameData::Settings().league.happyHoursVisualSettings,
          abTestService->CommonData().happyHoursSettingsLeague)),
      happyHoursSeasonEvent(Make<Inkvale::HappyHoursSeasonEventProposeController>(
          seasonEvent.get(), IngameData::Settings().seasonEvent.happyHoursVisualSettings.Get(),
          abTestService->CommonData().happyHoursSettingsSeasonEvent)) {}

ProposalService::~ProposalService() = default;

bool ProposalService::IsSkullsCollectAvailable() {
    return league && league->IsSkullsCollectAvailable();
}

}  // namespace Inkvale
