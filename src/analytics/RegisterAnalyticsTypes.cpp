/*
 * Registers the attribution test panel, so that it can be created by name.
 */
#include "analytics/RegisterAnalyticsTypes.h"

#include "analytics/attribution/TestAppsFlyer.h"
#include "engine/base/TypeRegistry.h"

namespace Inkvale {

void RegisterAnalyticsTypes() {
    TypeRegistry::Add<TestAppsFlyer>("TestAppsFlyer");
}

}  // namespace Inkvale
