/*
 * Maps the settings to their stored keys and decides whether Play Games is on.
 */
#include "foundation/playgames/PnGPGSSettings.h"

#include "engine/base/Fields.h"
#include "foundation/appinfo/PlatformInfo.h"

namespace Inkvale {

void PnGPGSSettings::Fields(FieldVisitor& visit) {
    visit("isGpgsEnabled", isGpgsEnabled);
    visit("appId", appId);
    visit("webClientId", webClientId);
}

bool PnGPGSSettings::IsGpgsEnabled() const {
    // A flag set to true still gives false in a build for another target.
    return isGpgsEnabled && PlatformInfo::AndroidTarget() == AndroidTarget::GooglePlay;
}

}  // namespace Inkvale
