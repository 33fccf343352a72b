/*
 * Decides whether a placement is available by asking its parameters in ascending priority, and
 * then the checkers from its own up through its ancestors. Parameters are flattened into the child
 * when it is built, whereas checkers are reached through the parent at each call.
 */
#include "foundation/ads/placements/AdPlacementSpec.h"

namespace Inkvale {

AdPlacementSpec::AdPlacementSpec(AdModule placementModule, std::string placementName,
                                 std::vector<AdAvailabilityParameter> parameters, PlacementCheck checker)
    : placementModule(placementModule),
      placementName(std::move(placementName)),
      adAvailabilityParameters(std::move(parameters)),
      placementAvailabilityChecker(std::move(checker)) {
    SortParameters();
}

// The parent must not be null, as its module is read first of all.
AdPlacementSpec::AdPlacementSpec(std::string placementName, std::shared_ptr<const AdPlacementSpec> parent,
                                 std::vector<AdAvailabilityParameter> parameters, PlacementCheck checker)
    : AdPlacementSpec(parent->placementModule, std::move(placementName), std::move(parameters), std::move(checker)) {
    // The parent's list already contains what it inherited itself, so copying one level is enough.
    std::ranges::copy(parent->adAvailabilityParameters, std::back_inserter(adAvailabilityParameters));
    // Own priorities 1 and 5 with an inherited 3 become 1, 3, 5. The sort is stable, so at equal
    // priority the own parameter comes first.
    SortParameters();
    this->parent = std::move(parent);
}

bool AdPlacementSpec::IsAvailable() const {
    const auto passes = [this](const AdAvailabilityParameter& parameter) {
        // Inherited parameters are also asked with this placement's name, not the parent's.
        return parameter.IsAvailable(placementName);
    };
    // The first parameter that fails ends the check, and the checkers are then not asked. An empty
    // list passes.
    return std::ranges::all_of(adAvailabilityParameters, passes) && PassesCheckers(placementName);
}

void AdPlacementSpec::SortParameters() {
    std::ranges::stable_sort(adAvailabilityParameters, {}, &AdAvailabilityParameter::priority);
}

bool AdPlacementSpec::PassesCheckers(const std::string& askedName) const {
    // Both are always asked, since a checker may report to analytics.
    const bool passesOwn = !placementAvailabilityChecker || placementAvailabilityChecker(askedName);
    const bool passesInherited = !parent || parent->PassesCheckers(askedName);
    return passesOwn && passesInherited;
}

}  // namespace Inkvale
