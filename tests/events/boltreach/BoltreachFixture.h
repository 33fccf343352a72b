#pragma once

#include <string>

#include "events/EventLookups.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "ui/MenuFixture.h"

namespace Inkvale {

/// The menu of a player with enough levels for the spin-off, whose first period has just started.
class BoltreachFixture : public MenuFixture {
protected:
    void Start(const std::string& options = {}) {
        BootMenu(options);
        SetFinishedLevels(3);
        Event().AttemptStartProposal();
    }

    static BoltreachProposeController& Event() { return *EventLookups::Boltreach(*Game().ProposalService()); }

    /// As if the player had played so many points of the mode.
    static void Reach(GameMode mode, int points) {
        Player().SetModeInfo(mode, points);
        Game().CommonStatisticService()->SetLevelsFinishedCount(mode, points);
    }
};

}  // namespace Inkvale
