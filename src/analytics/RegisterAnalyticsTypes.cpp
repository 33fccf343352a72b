#include "analytics/RegisterAnalyticsTypes.h"

#include "analytics/attribution/TestAppsFlyer.h"
#include "engine/base/TypeRegistry.h"
#include "foundation/analytics/attribution/PnAppsFlyerSettings.h"
#include "foundation/analytics/backend/PnFirebaseSettings.h"
#include "foundation/analytics/pipeline/AnalyticsManager.h"
#include "foundation/analytics/pipeline/AnalyticsProcessor.h"
#include "foundation/services/ServiceClass.h"

namespace Inkvale {

void RegisterAnalyticsTypes() {
    TypeRegistry::Add<PnAppsFlyerSettings>("PnAppsFlyerSettings");
    TypeRegistry::Add<PnFirebaseSettings>("PnFirebaseSettings");
    TypeRegistry::Add<TestAppsFlyer>("TestAppsFlyer");

    ServiceClass::Register<AnalyticsManager>("AnalyticsManager");
    ServiceClass::Register<AnalyticsProcessor>("AnalyticsProcessor");
}

}  // namespace Inkvale
