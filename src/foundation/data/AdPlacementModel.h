#pragma once

#include <vector>

#include "foundation/data/AdAvailabilityParameter.h"

namespace Inkvale {

/// One place in the game where an ad can show, and the conditions that it must meet.
struct AdPlacementModel {
    AdModule placementModule = AdModule::None;
    std::string placementName;
    /// The placement whose settings it takes over; empty when it stands alone.
    std::string existedPlacementName;
    /// Names of AdAvailabilityParameters of the same module, all of which must allow it.
    std::vector<std::string> availabilityParametersKeys;
    /// May be empty.
    PlacementCheck placementAvailabilityChecker;
};

}  // namespace Inkvale
