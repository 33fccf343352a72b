#include "analytics/RegisterAnalyticsTypes.h"

#include "analytics/attribution/PnAppsFlyerSettings.h"
#include "analytics/attribution/TestAppsFlyer.h"
#include "analytics/backend/PnFirebaseSettings.h"
#include "analytics/pipeline/AnalyticsManager.h"
#include "analytics/pipeline/AnalyticsProcessor.h"
#include "engine/base/TypeRegistry.h"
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
