#pragma once

#include <string>

#include "events/EventLookups.h"
#include "events/monopoly/MonopolyProposeController.h"
#include "events/monopoly/MonopolySettings.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "ui/MenuFixture.h"

namespace Inkvale {

/// A returning player in the menu, with the dice board's event and its settings at hand.
class MonopolyFixture : public MenuFixture {
protected:
    static MonopolyProposeController& Board() { return *EventLookups::DiceBoard(*Game().ProposalService()); }
    static MonopolySettings& Settings() { return Board().Settings(); }
    static float Balance(CurrencyType type) { return Balances().GetEarnedCurrency(type); }

    /// Twelve finished levels and the first event running, its forced opening already had.
    void StartEvent() {
        QuietMenu();
        SetFinishedLevels(12);
        Board().AttemptStartProposal();
        ASSERT_TRUE(Board().IsActive());
        Board().MarkForceProposed();
    }

    /// No proposal is forced on the menu when it shows again.
    static void QuietMenu() {
        CustomPreferenceStore::SetBool("mansion_forceshow", true);
        CustomPreferenceStore::SetBool("was_spin_propose_tutorial_shown", true);
    }

    /// Ends the process as a kill would, and starts the menu on what survived.
    void KillAndBoot(const std::string& options = {}) {
        ASSERT_NO_FATAL_FAILURE(Kill());
        BootMenu(options);
    }
};

}  // namespace Inkvale
