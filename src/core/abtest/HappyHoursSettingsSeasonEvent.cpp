/*
 * Adds the points multiplier to the shared happy-hours fields, which the base call visits first.
 */
#include "core/abtest/HappyHoursSettingsSeasonEvent.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void HappyHoursSettingsSeasonEvent::Fields(FieldVisitor& visit) {
    IHappyHoursAbSettings::Fields(visit);
    visit("PlayerPointsMultiplier", PlayerPointsMultiplier);
}

}  // namespace Inkvale
