#pragma once

#include <string>

#include "foundation/data/AdModule.h"

namespace Inkvale {

struct MediationImpression;

/// Builds the record that goes with every paid impression.
class MaxUtils {
public:
    static void Initialize();
    /// A JSON object of texts.
    static std::string GetRevenueInfo(AdModule adModule, const MediationImpression& impression);
};

}  // namespace Inkvale
