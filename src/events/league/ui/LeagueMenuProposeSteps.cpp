/*
 * Builds the league's three steps once for the menu and lends them to its queue when the league
 * can be reached. The league is looked up anew at each question, so no pointer to it is kept
 * between calls.
 */
#include "events/league/ui/LeagueMenuProposeSteps.h"

#include "core/services/GameServices.h"
#include "events/EventLookups.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/ui/LeagueRewardProposeSequenceElement.h"
#include "gameflow/proposal/IProposalService.h"
#include "ui/menu/main/ProposeSequence.h"
#include "ui/menu/main/UiMainMenuScreen.h"

namespace Inkvale {

namespace {

LeagueProposeController* League() {
    return EventLookups::League(*GameServices::Instance()->ProposalService());
}

}  // namespace

// The order of this list is the order of play, since `Append` walks it from the front.
LeagueMenuProposeSteps::LeagueMenuProposeSteps(UiMainMenuScreen* menu)
    : steps{Make<LeagueIntermediateRewardProposeSequenceElement>(menu),
            Make<LeagueFinishRewardProposeSequenceElement>(menu), Make<NewLeagueProposeSequenceElement>(menu)} {}

bool LeagueMenuProposeSteps::IsLeagueProposeAvaible() {
    const LeagueProposeController* league = League();
    return league && league->IsInternetAvailable() && league->IsMechanicAvailable();
}

void LeagueMenuProposeSteps::Append(ProposeSequence& sequence) {
    if (!IsLeagueProposeAvaible()) return;
    sequence.OnComplete.Add(this, [] {
        // The queue may complete long after `Append`, so the league is looked up again and may be
        // gone by then.
        if (LeagueProposeController* league = League()) league->InvokeProposeListener();
    });
    for (const auto& step : steps) sequence.Append(step.get());
}

bool LeagueMenuProposeSteps::NeedsAnyPropose() const {
    const LeagueProposeController* league = League();
    return league && league->NeedAnyPropose();
}

}  // namespace Inkvale
