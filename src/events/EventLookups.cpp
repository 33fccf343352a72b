#include "events/EventLookups.h"

#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/boltreach/BoltreachProposeController.h"
#include "gameflow/proposal/happyhours/HappyHoursLeagueProposeController.h"
#include "gameflow/proposal/happyhours/HappyHoursSeasonEventProposeController.h"
#include "gameflow/proposal/league/LeagueProposeController.h"
#include "gameflow/proposal/mansion/MansionProposeController.h"
#include "gameflow/proposal/mansion/MansionRewardController.h"
#include "gameflow/proposal/monopoly/MonopolyProposeController.h"
#include "gameflow/proposal/seasonevent/SeasonEventProposeController.h"

namespace Inkvale::EventLookups {

namespace {

template <class T>
T* Find(const IProposalService& proposals) {
    for (const ProposalEvent& event : proposals.Events())
        if (T* controller = event.As<T>()) return controller;
    return nullptr;
}

}  // namespace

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
HappyHoursLeagueProposeController* LeagueHappyHours(const IProposalService& p) {
    return Find<HappyHoursLeagueProposeController>(p);
}
HappyHoursSeasonEventProposeController* SeasonHappyHours(const IProposalService& p) {
    return Find<HappyHoursSeasonEventProposeController>(p);
}

}  // namespace Inkvale::EventLookups
