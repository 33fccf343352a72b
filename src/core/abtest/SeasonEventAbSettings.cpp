/*
 * Exposes the season event's rules to a visitor by name; the two variant indexes go through as
 * plain numbers, with no range check here.
 */
#include "core/abtest/SeasonEventAbSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void SeasonEventAbSettings::Fields(FieldVisitor& visit) {
    visit("PointsPerLevel", PointsPerLevel);
    visit("ReturnType", ReturnType);
    visit("RewardsVariantIndex", RewardsVariantIndex);
    visit("PointsPerStepVariantIndex", PointsPerStepVariantIndex);
    visit("LockIfPreviousUnclaimed", LockIfPreviousUnclaimed);
    visit("AdModule", AdModule);
}

}  // namespace Inkvale
