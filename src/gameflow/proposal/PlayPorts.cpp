#include "gameflow/proposal/PlayPorts.h"

#include <memory>

#include "engine/base/ClassWide.h"
#include "gameflow/level/LevelGainKeeper.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/PetCheerRelay.h"
#include "gameflow/proposal/ProposalsLoader.h"
#include "gameflow/proposal/forcemeter/ForceMeterController.h"
#include "gameflow/proposal/lottery/RouletteRewardController.h"
#include "gameflow/proposal/rateus/RateUsLevelStartProposal.h"
#include "gameflow/proposal/result/LevelEndProposal.h"
#include "gameflow/proposal/result/PremiumShopResultController.h"
#include "gameflow/proposal/result/ResultBonusPayRule.h"
#include "gameflow/proposal/result/ShopResultController.h"
#include "levels/environment/LevelPayRules.h"
#include "levels/finishers/LevelDecisions.h"
#include "levels/finishers/LevelEndOffers.h"
#include "levels/loaders/LevelStartProposals.h"
#include "shooting/shooter/ShooterComponentsFromAbove.h"
#include "ui/forcemeter/ShooterForcemeterComponent.h"

namespace Inkvale {
namespace {

// The result's bonus is the first rule that a level's pay asks; the events' rules come after it, at orders of 200
// and above, as each event's row registers them.
constexpr int ResultBonusPayOrder = 100;

}  // namespace

void FillPlayPorts(IProposalService& proposals) {
    // What a level's decisions earn is kept beside the result flow that shows it.
    LevelDecisions::SetKeeper(Make<LevelGainKeeper>());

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

    LevelPayRules::Add(ResultBonusPayOrder, std::make_shared<ResultBonusPayRule>(proposals.IngameCurrencyMultiplier()));

    // Each event registers its own finish route, pay rules and lesson gate, with the priority or order that places
    // them among the others.
    for (const ProposalEvent& event : proposals.Events()) event.Connect();
}

}  // namespace Inkvale
