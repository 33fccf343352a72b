/*
 * Fills the table from which AdPlacementBuilder takes parameters; a later entry wins over an
 * earlier one, with a warning.
 */
#include "foundation/ads/placements/AdAvailabilityParametersLib.h"

#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void AdAvailabilityParametersLib::Add(AdAvailabilityParameter parameter) {
    // The flag in second is true for a new entry and false for a replaced one, so only a
    // replacement goes on to the warning.
    if (adParameters[parameter.parameterModule].insert_or_assign(parameter.parameterName, parameter).second) return;
    CustomDebug::LogWarningFormat("Update {0} placement {1} availability", parameter.parameterModule,
                                  parameter.parameterName);
}

void AdAvailabilityParametersLib::Add(const std::vector<AdAvailabilityParameter>& parameters) {
    for (const AdAvailabilityParameter& parameter : parameters) Add(parameter);
}

}  // namespace Inkvale
