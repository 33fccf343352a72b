#pragma once

#include <filesystem>
#include <string>

#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/monopoly/MonopolyProposeController.h"
#include "gameflow/proposal/monopoly/MonopolySettings.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "ui/MenuFixture.h"

namespace Inkvale {

/// A returning player in the menu, with the dice board's event and its settings at hand.
class MonopolyFixture : public MenuFixture {
protected:
    static MonopolyProposeController& Board() { return *Game().ProposalService()->MonopolyProposeController(); }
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

    /// Ends the process as a kill would: only what the store had on disk survives.
    void KillAndBoot(const std::string& options = {}) {
        ASSERT_TRUE(Platform::Preferences().Flush());
        const TemporaryFolder killed;
        std::filesystem::copy(saves.Path(), killed.Path(), std::filesystem::copy_options::recursive);
        Quit();
        std::filesystem::remove_all(saves.Path());
        std::filesystem::copy(killed.Path(), saves.Path(), std::filesystem::copy_options::recursive);
        BootMenu(options);
    }
};

}  // namespace Inkvale
