#pragma once

#include <optional>

#include "core/enums/MansionRoomObjectType.h"
#include "levels/finishers/ILevelFinisher.h"

namespace Inkvale {

class LeagueProposeController;

/// Shows the result screen, and after it the menu or the next level.
class SucceedLevelFinisher : public ILevelFinisher {
public:
    void FinishLevel(Callback<> callback) override;

protected:
    /// What comes first; by default, the result screen.
    virtual void Begin() { ShowResult(); }
    void ShowResult();
    void OnScreenHided();

    Callback<> onFinished;

private:
    /// An object of the mansion that the player can finish now.
    struct MansionReturn {
        int roomIndex = 0;
        MansionRoomObjectType objectType = MansionRoomObjectType::None;
    };

    void OpenResultScreen();
    static bool ShouldReturnToMenu();
    static bool ShouldReturnToSeasonEventScreen();
    /// The board has a new best place of the player's to show.
    static bool ShouldReturnToLeagueLeaderBoardScreen(LeagueProposeController* league);
    /// The level brought skulls, which fly into the menu's league entry before any screen of an event opens.
    static bool ShouldReturnToMenuForPropose(LeagueProposeController* league);
    /// Called by the menu once its steps are done: covers it and opens the screen that was due.
    static void RunProposeListener(Callback<> pending);
    static void OpenLeaderBoard(bool returnsToMap);
    static void OpenSeasonEventScreen(bool returnsToMap);
    static std::optional<MansionReturn> FindMansionReturn();
    static void OpenMansion(const MansionReturn& found);
};

/// These two add nothing: the offers have been made, or the mode has none.
using AfterProposalLevelFinisher = SucceedLevelFinisher;
using BoltreachCompleteLevelFinisher = SucceedLevelFinisher;

}  // namespace Inkvale
