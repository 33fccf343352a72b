#pragma once

#include <functional>
#include <string>

#include "foundation/data/AdModule.h"

namespace Inkvale {

/// Whether an ad may show at the named placement.
using PlacementCheck = std::function<bool(const std::string& placement)>;

/// One named condition for showing ads of a module.
struct AdAvailabilityParameter {
    bool IsAvailable(const std::string& placement) const { return availabilityCheckFunc(placement); }

    AdModule parameterModule = AdModule::None;
    std::string parameterName;
    PlacementCheck availabilityCheckFunc;
    /// A placement asks its parameters in ascending order of this.
    int priority = 0;
};

}  // namespace Inkvale
