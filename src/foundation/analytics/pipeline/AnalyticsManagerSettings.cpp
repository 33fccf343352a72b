/*
 * Builds the list of services and registers it under IAnalyticsManagerSettings, the type that
 * AnalyticsProcessor asks its container for. Register must run before the processor starts, which
 * otherwise reports Failed. The list's shared pointers keep the services alive.
 */
#include "foundation/analytics/pipeline/AnalyticsManagerSettings.h"

#include "foundation/analytics/attribution/AppsFlyerAnalyticsServiceImplementor.h"
#include "foundation/analytics/backend/FirebaseAnalyticsServiceImplementor.h"
#include "foundation/analytics/backend/PnFirebaseSettings.h"
#include "foundation/services/Services.h"

namespace Inkvale {

void AnalyticsManagerSettings::Register() {
    const auto settings = Make<AnalyticsManagerSettings>();
    settings->Services = {Make<AppsFlyerAnalyticsServiceImplementor>(PnAppsFlyerSettings::GetAppsFlyerSettings()),
                          Make<FirebaseAnalyticsServiceImplementor>(PnFirebaseSettings::Instance())};
    Services::CreateServiceSingleton<IAnalyticsManagerSettings, AnalyticsManagerSettings>(settings);
}

}  // namespace Inkvale
