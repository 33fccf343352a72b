/*
 * Assembles the SDK's start settings from the loaded asset and names the asset's fields for
 * reading.
 */
#include "foundation/analytics/attribution/PnAppsFlyerSettings.h"

#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

AppsFlyerSettings PnAppsFlyerSettings::GetAppsFlyerSettings(std::optional<bool> isDebug) {
    // Filled by position, so it must follow the member order of AppsFlyerSettings.
    return {AppID(), DevKey(), isDebug.value_or(CustomDebug::Enable())};
}

void PnAppsFlyerSettings::Fields(FieldVisitor& visit) {
    visit("appID", appID);
    visit("devKey", devKey);
    visit("isDesignedForFamilies", isDesignedForFamilies);
    visit("impressionEndpoint", impressionEndpoint);
    visit("clickEndpoint", clickEndpoint);
}

}  // namespace Inkvale
