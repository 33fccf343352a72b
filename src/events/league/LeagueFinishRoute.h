#pragma once

#include "levels/finishers/ILevelFinishRoute.h"

namespace Inkvale {

class LeagueProposeController;

/// After a won level, the league's board when it has a new best place of the player's to show. A level that brought
/// skulls first lets them fly into the menu's league entry, and the menu then calls for the screen that is due.
class LeagueFinishRoute final : public ILevelFinishRoute {
public:
    explicit LeagueFinishRoute(LeagueProposeController* league) : league(league) {}

    Callback<> FindScreen(const Callback<>& home) override;
    bool ShouldHoldScreen() override;
    void HoldScreen(Callback<> screen) override;

private:
    /// Covers the menu, takes its backdrop away and opens the screen that was held.
    static void OpenHeldScreen(LeagueProposeController* league, const Callback<>& screen);

    LeagueProposeController* league;
};

}  // namespace Inkvale
