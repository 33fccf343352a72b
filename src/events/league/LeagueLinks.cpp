/*
 * Names the league's settings links for the field visitor, one name per link, and hands out the
 * section that the loaded hub holds, so a new link needs a line here too.
 */
#include "events/league/LeagueLinks.h"

#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void LeagueLinks::Fields(FieldVisitor& visit) {
    visit("leagueSettings", leagueSettings);
    visit("leagueVisualSettings", leagueVisualSettings);
    visit("leagueRewardSettings", leagueRewardSettings);
    visit("botSettings", botSettings);
    visit("chestSettings", chestSettings);
    visit("happyHoursVisualSettings", happyHoursVisualSettings);
}

const LeagueLinks& LeagueLinks::Get() {
    return IngameData::Settings().Section<LeagueLinks>();
}

}  // namespace Inkvale
