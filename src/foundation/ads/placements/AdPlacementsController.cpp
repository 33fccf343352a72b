/*
 * Keeps the registered placements and answers whether one is available, making up a placement for
 * a name it does not know. Such a placement is derived from the module's default and registered,
 * so the question may change the registry, and the next one for that name takes the direct path.
 */
#include "foundation/ads/placements/AdPlacementsController.h"

#include "foundation/data/AdPlacementType.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void AdPlacementsController::AddPlacement(std::shared_ptr<const AdPlacementSpec> placement) {
    const std::string name = placement->PlacementName();
    // A replaced placement is only released here; children built on it still hold it through their
    // shared pointer.
    advertisingPlacements[placement->PlacementModule()][name] = std::move(placement);
}

std::shared_ptr<const AdPlacementSpec> AdPlacementsController::GetPlacement(AdModule adModule,
                                                                            const std::string& name) const {
    const auto ofModule = advertisingPlacements.find(adModule);
    // The lookup inserts nothing, so asking for an unknown module does not make it look as if it
    // had placements.
    return ofModule != advertisingPlacements.end() && ofModule->second.contains(name) ? ofModule->second.at(name)
                                                                                      : nullptr;
}

bool AdPlacementsController::IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& name) {
    if (const auto placement = GetPlacement(adModule, name)) return placement->IsAvailable();

    const bool hasPlacements = advertisingPlacements.contains(adModule);
    if (hasPlacements && adModule == AdModule::Interstitial) {
        CustomDebug::LogWarningFormat("Can't find {0} placement for {1}. Default placements configuration will be used",
                                      adModule, name);
    }
    const auto parent = GetPlacement(adModule, AdPlacementType::DefaultPlacement);
    if (!parent) {
        // The message names what is lacking: the default when the module has other placements, or
        // the asked name when it has none at all.
        CustomDebug::LogErrorFormat("Can't find {0} placement for {1}", adModule,
                                    hasPlacements ? AdPlacementType::DefaultPlacement : name);
        return false;
    }
    // With no parameters or checker of its own, the child follows the rules of the default, but
    // they are asked with the child's name. It keeps the default of this moment, even if that is
    // replaced later.
    const auto child = std::make_shared<AdPlacementSpec>(name, parent, std::vector<AdAvailabilityParameter>(), nullptr);
    AddPlacement(child);
    return child->IsAvailable();
}

}  // namespace Inkvale
