/*
 * Answers which controller stands for an event by searching the proposals' events for its type.
 * The functions share one template and differ only in the type they ask for. No result is kept
 * here between calls.
 */
#include "events/EventLookups.h"

#include "events/boltreach/BoltreachProposeController.h"
#include "events/happyhours/HappyHoursLeagueProposeController.h"
#include "events/happyhours/HappyHoursSeasonEventProposeController.h"
#include "events/league/LeagueProposeController.h"
#include "events/mansion/MansionProposeController.h"
#include "events/mansion/MansionRewardController.h"
#include "events/monopoly/MonopolyProposeController.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "gameflow/proposal/IProposalService.h"

namespace Inkvale::EventLookups {

namespace {

// Needs the controllers' full headers only in this file; callers that just pass a pointer on can
// do with the forward declarations.
template <class T>
T* Find(const IProposalService& proposals) {
    return FindEvent<T>(proposals.Events());
}

}  // namespace

// The mansion has two controllers: this one is found by the reward type, the one from Mansion by
// the propose type.
MansionRewardController* MansionIncome(const IProposalService& p) {
    return Find<MansionRewardController>(p);
}
MansionProposeController* Mansion(const IProposalService& p) {
    return Find<MansionProposeController>(p);
}
MonopolyProposeController* DiceBoard(const IProposalService& p) {
    return Find<MonopolyProposeController>(p);
}
BoltreachProposeController* Boltreach(const IProposalService& p) {
    return Find<BoltreachProposeController>(p);
}
SeasonEventProposeController* Season(const IProposalService& p) {
    return Find<SeasonEventProposeController>(p);
}
LeagueProposeController* League(const IProposalService& p) {
    return Find<LeagueProposeController>(p);
}
// Searched by its own type, independently of what League finds.
HappyHoursLeagueProposeController* LeagueHappyHours(const IProposalService& p) {
    return Find<HappyHoursLeagueProposeController>(p);
}
HappyHoursSeasonEventProposeController* SeasonHappyHours(const IProposalService& p) {
    return Find<HappyHoursSeasonEventProposeController>(p);
}

}  // namespace Inkvale::EventLookups
