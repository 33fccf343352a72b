/*
 * Visits the shared happy-hours fields first, then the league's own two multipliers, through the
 * same visitor.
 */
#include "core/abtest/HappyHoursSettingsLeague.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void HappyHoursSettingsLeague::Fields(FieldVisitor& visit) {
    IHappyHoursAbSettings::Fields(visit);
    visit("PlayerSkullsMultiplier", PlayerSkullsMultiplier);
    visit("BotsSkullsMultiplier", BotsSkullsMultiplier);
}

}  // namespace Inkvale
