#pragma once

#include <string>
#include <string_view>

#include "core/enums/LeagueType.h"

namespace Inkvale {

/// The order of the leagues: a higher one has the larger value, and the player only ever climbs.
class LeagueExtensions {
public:
    /// "WOODEN LEAGUE!"
    static std::string ToUiMenuHeaderText(LeagueType league);
    /// "You're in the Wooden\nLeague now!"; the prefix is kept for the callers that pass one.
    static std::string ToUiLeagueChangeDescriptionKey(LeagueType league, std::string_view keyPrefix = {});

    static bool IsPreviousLeagueAvailable(LeagueType league);
    static LeagueType GetPreviousLeague(LeagueType league);
    static bool IsNextLeagueAvailable(LeagueType league);
    static LeagueType GetNextLeague(LeagueType league);
    /// Whether `otherLeague` stands above `thisLeague`.
    static bool IsLeagueHigher(LeagueType thisLeague, LeagueType otherLeague) {
        return static_cast<int>(otherLeague) > static_cast<int>(thisLeague);
    }
};

}  // namespace Inkvale
