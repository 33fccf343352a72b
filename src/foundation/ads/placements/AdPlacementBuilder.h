#pragma once

#include "foundation/ads/placements/AdAvailabilityParametersLib.h"
#include "foundation/ads/placements/AdPlacementsController.h"
#include "foundation/data/AdPlacementModel.h"

namespace Inkvale {

/// Turns the description of a placement into one. Both arguments must outlive it.
class AdPlacementBuilder {
public:
    AdPlacementBuilder(const AdAvailabilityParametersLib& availabilityParametersLib,
                       const AdPlacementsController& placementsController)
        : availabilityParametersLib(availabilityParametersLib), placementsController(placementsController) {}

    /// Throws when a parameter or the parent is unknown.
    std::shared_ptr<const AdPlacementSpec> CreatePlacementSpec(const AdPlacementModel& model) const;

private:
    const AdAvailabilityParametersLib& availabilityParametersLib;
    const AdPlacementsController& placementsController;
};

}  // namespace Inkvale
