#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTest.h"
#include "core/services/GameServices.h"
#include "events/boltreach/BoltreachFinishRoute.h"
#include "events/boltreach/BoltreachPayRule.h"
#include "events/happyhours/HappyHoursPayRule.h"
#include "events/league/LeagueFinishRoute.h"
#include "events/league/LeagueSkullsPayRule.h"
#include "events/mansion/MansionFinishRoute.h"
#include "events/seasonevent/SeasonEventFinishRoute.h"
#include "events/seasonevent/SeasonEventPointsPayRule.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/forcemeter/ForceMeterController.h"
#include "gameflow/proposal/lottery/RouletteRewardController.h"
#include "gameflow/proposal/result/LevelEndProposal.h"
#include "gameflow/proposal/result/PremiumShopResultController.h"
#include "gameflow/proposal/result/ResultBonusPayRule.h"
#include "gameflow/proposal/result/ShopResultController.h"
#include "levels/environment/LevelPayRules.h"
#include "levels/finishers/LevelEndOffers.h"
#include "levels/finishers/LevelFinishRoutes.h"
#include "pets/tutorial/PetLessonGates.h"

namespace Inkvale {
namespace {

std::string NameOf(const ILevelFinishRoute* route) {
    if (dynamic_cast<const LeagueFinishRoute*>(route)) return "league board";
    if (dynamic_cast<const SeasonEventFinishRoute*>(route)) return "season screen";
    if (dynamic_cast<const MansionFinishRoute*>(route)) return "mansion";
    if (dynamic_cast<const BoltreachFinishRoute*>(route)) return "spin-off map";
    return "another route";
}

std::string NameOf(const ILevelPayRule* rule) {
    if (dynamic_cast<const ResultBonusPayRule*>(rule)) return "result bonus";
    if (const auto* happyHours = dynamic_cast<const HappyHoursPayRule*>(rule))
        return "happy hours of " + std::string(EnumName(happyHours->Currency()));
    if (dynamic_cast<const LeagueSkullsPayRule*>(rule)) return "league skulls";
    if (dynamic_cast<const SeasonEventPointsPayRule*>(rule)) return "season points";
    if (dynamic_cast<const BoltreachPayRule*>(rule)) return "spin-off kills";
    return "another rule";
}

using PlayPortsTest = GameTest;

// A won level's screen is the league's board before the season's screen before the mansion, and after a whole level
// the premium shop is offered before the shop, the chest lottery and the force meter; the league's trial pet before the
// season's. Each event registers its own, yet a restart fills the ports anew, not a second time.
TEST_F(PlayPortsTest, TheRoutesAndTheOffersAreAskedInTheirOrderOnceEachAlsoAfterARestart) {
    BootNewPlayer("--offline");
    Boot("--offline");

    std::vector<std::string> routes;
    for (const auto& route : LevelFinishRoutes::All()) routes.push_back(NameOf(route.get()));
    EXPECT_EQ(routes, (std::vector<std::string>{"league board", "season screen", "mansion", "spin-off map"}));

    IProposalService& proposals = *GameServices::Instance()->ProposalService();
    std::vector<const ModesRewardController*> offers;
    for (const auto& offer : LevelEndOffers::All()) {
        const auto* proposal = dynamic_cast<const LevelEndProposal*>(offer.get());
        offers.push_back(proposal ? proposal->Controller() : nullptr);
    }
    const std::vector<const ModesRewardController*> expected{
        proposals.PremiumShopResultController(), proposals.ShopResultController(), proposals.RouletteRewardController(),
        proposals.ForceMeterController()};
    EXPECT_EQ(offers, expected);

    // A level's pay asks the result's bonus first, then the happy hours, the skulls, the points and the spin-off's
    // coins: the first rule that answers a question decides it.
    std::vector<std::string> rules;
    for (const auto& rule : LevelPayRules::All()) rules.push_back(NameOf(rule.get()));
    EXPECT_EQ(rules,
              (std::vector<std::string>{"result bonus", "happy hours of SeasonEventPoints", "happy hours of Skulls",
                                        "league skulls", "season points", "spin-off kills"}));

    std::vector<TutorialType> trials;
    for (const PetLessonGates::Gate& gate : PetLessonGates::Gates()) trials.push_back(gate.trial);
    EXPECT_EQ(trials, (std::vector<TutorialType>{TutorialType::PetLeagueTrial, TutorialType::PetSeasonEventTrial}));
}

}  // namespace
}  // namespace Inkvale
