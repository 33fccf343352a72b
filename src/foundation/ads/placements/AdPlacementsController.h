#pragma once

#include <map>

#include "foundation/ads/placements/AdPlacementSpec.h"

namespace Inkvale {

/// The placements, by module and name.
class AdPlacementsController {
public:
    /// Replaces one of the same module and name.
    void AddPlacement(std::shared_ptr<const AdPlacementSpec> placement);
    std::shared_ptr<const AdPlacementSpec> GetPlacement(AdModule adModule, const std::string& name) const;
    /// An unknown name becomes a child of its module's "Default".
    bool IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& name);

private:
    std::map<AdModule, std::map<std::string, std::shared_ptr<const AdPlacementSpec>>> advertisingPlacements;
};

}  // namespace Inkvale
