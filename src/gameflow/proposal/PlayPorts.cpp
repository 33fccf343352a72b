#include "gameflow/proposal/PlayPorts.h"

#include <memory>

#include "engine/base/ClassWide.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/PetCheerRelay.h"
#include "gameflow/proposal/ProposalsLoader.h"
#include "gameflow/proposal/boltreach/BoltreachFinishRoute.h"
#include "gameflow/proposal/boltreach/BoltreachPayRule.h"
#include "gameflow/proposal/forcemeter/ForceMeterController.h"
#include "gameflow/proposal/happyhours/HappyHoursLeagueProposeController.h"
#include "gameflow/proposal/happyhours/HappyHoursPayRule.h"
#include "gameflow/proposal/happyhours/HappyHoursSeasonEventProposeController.h"
#include "gameflow/proposal/league/LeagueFinishRoute.h"
#include "gameflow/proposal/league/LeagueSkullsPayRule.h"
#include "gameflow/proposal/lottery/RouletteRewardController.h"
#include "gameflow/proposal/mansion/MansionFinishRoute.h"
#include "gameflow/proposal/rateus/RateUsLevelStartProposal.h"
#include "gameflow/proposal/result/LevelEndProposal.h"
#include "gameflow/proposal/result/PremiumShopResultController.h"
#include "gameflow/proposal/result/ResultBonusPayRule.h"
#include "gameflow/proposal/result/ShopResultController.h"
#include "gameflow/proposal/seasonevent/SeasonEventFinishRoute.h"
#include "gameflow/proposal/seasonevent/SeasonEventPointsPayRule.h"
#include "levels/environment/LevelPayRules.h"
#include "levels/finishers/LevelEndOffers.h"
#include "levels/finishers/LevelFinishRoutes.h"
#include "levels/loaders/LevelStartProposals.h"
#include "pets/tutorial/PetLessonGates.h"
#include "shooting/shooter/ShooterComponentsFromAbove.h"
#include "ui/forcemeter/ShooterForcemeterComponent.h"

namespace Inkvale {
namespace {

// The league's board goes before the season's screen, which goes before the mansion. The spin-off only says where
// home is.
constexpr int LeagueBoardPriority = 100;
constexpr int SeasonScreenPriority = 200;
constexpr int MansionPriority = 300;
constexpr int BoltreachMapPriority = 400;

}  // namespace

void FillPlayPorts(IProposalService& proposals) {
    // After a whole level the premium shop is asked first, then the shop, the chest lottery and the force meter.
    LevelEndOffers::Add(100, std::make_shared<LevelEndProposal>(proposals.PremiumShopResultController(),
                                                                &ProposalsLoader::PremiumShopShow));
    LevelEndOffers::Add(
        200, std::make_shared<LevelEndProposal>(proposals.ShopResultController(), &ProposalsLoader::ShopResultShow));
    LevelEndOffers::Add(
        300, std::make_shared<LevelEndProposal>(proposals.RouletteRewardController(), &ProposalsLoader::RouletteShow));
    LevelEndOffers::Add(
        400, std::make_shared<LevelEndProposal>(proposals.ForceMeterController(), &ProposalsLoader::ForceMeterShow));

    // The shooter swings the force meter's mallet.
    ShooterComponentsFromAbove::Add([] { return Make<ShooterForcemeterComponent>(); });

    // The pet cheers at what the offers' screens hand out; a later start replaces the relay and its subscriptions.
    ClassWide<std::shared_ptr<PetCheerRelay>>() = Make<PetCheerRelay>();

    LevelStartProposals::Add(std::make_shared<RateUsLevelStartProposal>(proposals.RateUsProposal()));

    if (auto* league = proposals.LeagueProposeController())
        LevelFinishRoutes::Add(LeagueBoardPriority, std::make_shared<LeagueFinishRoute>(league));
    if (auto* season = proposals.SeasonEventProposeController())
        LevelFinishRoutes::Add(SeasonScreenPriority, std::make_shared<SeasonEventFinishRoute>(season));
    if (auto* door = proposals.MansionProposeController())
        LevelFinishRoutes::Add(MansionPriority, std::make_shared<MansionFinishRoute>(door));
    if (auto* boltreach = proposals.BoltreachProposeController())
        LevelFinishRoutes::Add(BoltreachMapPriority, std::make_shared<BoltreachFinishRoute>(boltreach));

    LevelPayRules::Add(std::make_shared<ResultBonusPayRule>(proposals.IngameCurrencyMultiplier()));
    // The season's happy hours are asked before the league's, though each multiplies a currency of its own.
    if (auto* happyHours = proposals.HappyHoursSeasonEventProposeController())
        LevelPayRules::Add(std::make_shared<HappyHoursPayRule>(happyHours, CurrencyType::SeasonEventPoints));
    if (auto* happyHours = proposals.HappyHoursLeagueProposeController())
        LevelPayRules::Add(std::make_shared<HappyHoursPayRule>(happyHours, CurrencyType::Skulls));
    if (auto* league = proposals.LeagueProposeController())
        LevelPayRules::Add(std::make_shared<LeagueSkullsPayRule>(league));
    if (auto* season = proposals.SeasonEventProposeController())
        LevelPayRules::Add(std::make_shared<SeasonEventPointsPayRule>(season));
    LevelPayRules::Add(std::make_shared<BoltreachPayRule>());

    // The league's trial pet is offered before the season's, when both are due.
    if (auto* league = proposals.LeagueProposeController())
        PetLessonGates::Add(TutorialType::PetLeagueTrial, [league] { return league->MinLevelForLiveOps(); });
    if (auto* season = proposals.SeasonEventProposeController())
        PetLessonGates::Add(TutorialType::PetSeasonEventTrial, [season] { return season->MinLevelForLiveOps(); });
}

}  // namespace Inkvale
