#pragma once

#include <memory>
#include <vector>

#include "foundation/data/AdAvailabilityParameter.h"

namespace Inkvale {

/// A placement: it is available when all its parameters pass, and then its checker.
class AdPlacementSpec {
public:
    AdPlacementSpec(AdModule placementModule, std::string placementName,
                    std::vector<AdAvailabilityParameter> parameters, PlacementCheck checker);
    /// A child has its parent's parameters and checker beside its own. It shares the parent, which it may replace in
    /// the registry.
    AdPlacementSpec(std::string placementName, std::shared_ptr<const AdPlacementSpec> parent,
                    std::vector<AdAvailabilityParameter> parameters, PlacementCheck checker);

    AdModule PlacementModule() const { return placementModule; }
    const std::string& PlacementName() const { return placementName; }
    bool IsAvailable() const;

private:
    void SortParameters();
    bool PassesCheckers(const std::string& askedName) const;

    AdModule placementModule;
    std::string placementName;
    std::vector<AdAvailabilityParameter> adAvailabilityParameters;
    PlacementCheck placementAvailabilityChecker;
    std::shared_ptr<const AdPlacementSpec> parent;
};

}  // namespace Inkvale
