/*
 * Binds the season's settings links to their field names and gives other code one lookup through
 * which to reach them.
 */
#include "events/seasonevent/SeasonEventLinks.h"

#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void SeasonEventLinks::Fields(FieldVisitor& visit) {
    visit("seasonEventSettings", seasonEventSettings);
    visit("seasonEventVisualSettings", seasonEventVisualSettings);
    visit("forceMeterSeasonEventRewardPackSettings", forceMeterSeasonEventRewardPackSettings);
    visit("spinRouletteCashSeasonEventRewardPackSettings", spinRouletteCashSeasonEventRewardPackSettings);
    visit("spinRouletteSkinSeasonEventRewardPackSettings", spinRouletteSkinSeasonEventRewardPackSettings);
    visit("spinRouletteWaiponSeasonEventRewardPackSettings", spinRouletteWaiponSeasonEventRewardPackSettings);
    visit("happyHoursVisualSettings", happyHoursVisualSettings);
}

// Finds the section by its type in the loaded settings, so RegisterSeasonEventTypes must have
// added it to the hub first.
const SeasonEventLinks& SeasonEventLinks::Get() {
    return IngameData::Settings().Section<SeasonEventLinks>();
}

}  // namespace Inkvale
