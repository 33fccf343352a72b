/*
 * Exposes the trigger day and the two cooldowns, one in seconds and one in levels, to a visitor.
 */
#include "core/abtest/ProposalAvailabilitySettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void ProposalAvailabilitySettings::Fields(FieldVisitor& visit) {
    visit("triggerDay", triggerDay);
    visit("cooldownSeconds", cooldownSeconds);
    visit("cooldownLevels", cooldownLevels);
}

}  // namespace Inkvale
