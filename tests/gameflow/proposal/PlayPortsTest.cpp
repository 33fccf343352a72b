#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTest.h"
#include "core/services/GameServices.h"
#include "events/boltreach/BoltreachFinishRoute.h"
#include "events/league/LeagueFinishRoute.h"
#include "events/mansion/MansionFinishRoute.h"
#include "events/seasonevent/SeasonEventFinishRoute.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/forcemeter/ForceMeterController.h"
#include "gameflow/proposal/lottery/RouletteRewardController.h"
#include "gameflow/proposal/result/LevelEndProposal.h"
#include "gameflow/proposal/result/PremiumShopResultController.h"
#include "gameflow/proposal/result/ShopResultController.h"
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

    std::vector<TutorialType> trials;
    for (const PetLessonGates::Gate& gate : PetLessonGates::Gates()) trials.push_back(gate.trial);
    EXPECT_EQ(trials, (std::vector<TutorialType>{TutorialType::PetLeagueTrial, TutorialType::PetSeasonEventTrial}));
}

}  // namespace
}  // namespace Inkvale
