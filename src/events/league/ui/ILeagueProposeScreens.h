#pragma once

#include <vector>

#include "core/enums/LeagueType.h"
#include "events/league/LeagueRewardController.h"

namespace Inkvale {

class LeagueProposeController;

/// The screen of a finished league period. The menu hands it the rows of the places and their rewards as it begins to
/// show.
class ILeagueEndScreen {
public:
    virtual ~ILeagueEndScreen() = default;
    virtual void SetupLeaderBoard(const std::vector<ILeagueRewardController::PositionRewardData>& rows) = 0;
};

/// The screen of the move to a new league, set up by the menu once it is open.
class ILeagueChangeScreen {
public:
    virtual ~ILeagueChangeScreen() = default;
    virtual void Setup(LeagueProposeController* controller, LeagueType reachedLeague) = 0;
};

}  // namespace Inkvale
