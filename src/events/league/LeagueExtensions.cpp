/*
 * Builds the league texts for the UI and steps between leagues by adding or subtracting one from
 * the enum value, checking that the result is a defined league.
 */
#include "events/league/LeagueExtensions.h"

#include <algorithm>
#include <cctype>

#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

namespace {

// None only selects which enum is described; the tested number is the argument.
bool IsDefined(int value) {
    return DescribeEnum(LeagueType::None).IsDefined(value);
}

}  // namespace

std::string LeagueExtensions::ToUiMenuHeaderText(LeagueType league) {
    std::string text = EnumName(league) + " league!";
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string LeagueExtensions::ToUiLeagueChangeDescriptionKey(LeagueType league, std::string_view) {
    return "You're in the " + EnumName(league) + "\nLeague now!";
}

// Neighbours must have consecutive values: a gap in the enum would end the climb there.
bool LeagueExtensions::IsPreviousLeagueAvailable(LeagueType league) {
    return IsDefined(static_cast<int>(league) - 1);
}

LeagueType LeagueExtensions::GetPreviousLeague(LeagueType league) {
    if (IsPreviousLeagueAvailable(league)) return static_cast<LeagueType>(static_cast<int>(league) - 1);
    CustomDebug::Log("Previous league is not available. Returned default value");
    return LeagueType::None;
}

bool LeagueExtensions::IsNextLeagueAvailable(LeagueType league) {
    return IsDefined(static_cast<int>(league) + 1);
}

LeagueType LeagueExtensions::GetNextLeague(LeagueType league) {
    if (IsNextLeagueAvailable(league)) return static_cast<LeagueType>(static_cast<int>(league) + 1);
    // The top league returns itself, so a loop over leagues must stop on IsNextLeagueAvailable,
    // not on None.
    CustomDebug::Log("Next league is not available. Returned current value");
    return league;
}

}  // namespace Inkvale
