/*
 * Resolves the keys of a placement model into parameters, and builds from them either a placement
 * that stands alone or a child of an existing one. The parameters are copied into the result.
 * Registering it is left to the caller, and a parent must be registered before its child is built.
 */
#include "foundation/ads/placements/AdPlacementBuilder.h"

namespace Inkvale {

std::shared_ptr<const AdPlacementSpec> AdPlacementBuilder::CreatePlacementSpec(const AdPlacementModel& model) const {
    std::vector<AdAvailabilityParameter> parameters;
    parameters.reserve(model.availabilityParametersKeys.size());
    // An unknown key throws std::out_of_range here, before any placement is made.
    for (const std::string& key : model.availabilityParametersKeys)
        parameters.push_back(availabilityParametersLib.GetAdAvailabilityParameter(model.placementModule, key));
    if (model.existedPlacementName.empty()) {
        return std::make_shared<AdPlacementSpec>(model.placementModule, model.placementName, std::move(parameters),
                                                 model.placementAvailabilityChecker);
    }
    auto parent = placementsController.GetPlacement(model.placementModule, model.existedPlacementName);
    if (!parent)
        throw std::invalid_argument(
            fmt::format("{0} placement with name {1} doesn't exist", model.placementModule, model.placementName));
    // The module comes from the parent, which was looked up under the model's own module, so the
    // two agree.
    return std::make_shared<AdPlacementSpec>(model.placementName, std::move(parent), std::move(parameters),
                                             model.placementAvailabilityChecker);
}

}  // namespace Inkvale
