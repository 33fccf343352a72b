#include "gameflow/proposal/PlayPorts.h"

#include <memory>

#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/boltreach/BoltreachFinishRoute.h"
#include "gameflow/proposal/league/LeagueFinishRoute.h"
#include "gameflow/proposal/mansion/MansionFinishRoute.h"
#include "gameflow/proposal/seasonevent/SeasonEventFinishRoute.h"
#include "levels/finishers/LevelFinishRoutes.h"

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
    if (auto* league = proposals.LeagueProposeController())
        LevelFinishRoutes::Add(LeagueBoardPriority, std::make_shared<LeagueFinishRoute>(league));
    if (auto* season = proposals.SeasonEventProposeController())
        LevelFinishRoutes::Add(SeasonScreenPriority, std::make_shared<SeasonEventFinishRoute>(season));
    if (auto* door = proposals.MansionProposeController())
        LevelFinishRoutes::Add(MansionPriority, std::make_shared<MansionFinishRoute>(door));
    if (auto* boltreach = proposals.BoltreachProposeController())
        LevelFinishRoutes::Add(BoltreachMapPriority, std::make_shared<BoltreachFinishRoute>(boltreach));
}

}  // namespace Inkvale
