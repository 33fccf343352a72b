#pragma once

#include <map>

#include "foundation/data/AdAvailabilityParameter.h"

namespace Inkvale {

/// The availability parameters, by module and name.
class AdAvailabilityParametersLib {
public:
    /// Replaces one of the same module and name.
    void Add(AdAvailabilityParameter parameter);
    void Add(const std::vector<AdAvailabilityParameter>& parameters);
    /// Throws for one that was never added.
    const AdAvailabilityParameter& GetAdAvailabilityParameter(AdModule adModule, const std::string& name) const {
        return adParameters.at(adModule).at(name);
    }

private:
    std::map<AdModule, std::map<std::string, AdAvailabilityParameter>> adParameters;
};

}  // namespace Inkvale
