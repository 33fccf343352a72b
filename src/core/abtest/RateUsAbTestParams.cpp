/*
 * Exposes the rating flags to a visitor under literal names, so renaming a member alone leaves its
 * visited name unchanged.
 */
#include "core/abtest/RateUsAbTestParams.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void RateUsAbTestParams::Fields(FieldVisitor& visit) {
    visit("isEnabled", isEnabled);
    visit("isCustomRateUsAvailable", isCustomRateUsAvailable);
    visit("isIosNativeRateUsAvailalbe", isIosNativeRateUsAvailalbe);
    visit("isRewardAvailable", isRewardAvailable);
}

}  // namespace Inkvale
