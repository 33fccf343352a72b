/*
 * Passes start and events to PnAppsFlyerManager and turns its answer into the service's own
 * initialization event.
 */
#include "foundation/analytics/attribution/AppsFlyerAnalyticsServiceImplementor.h"

#include "engine/base/Log.h"

namespace Inkvale {

void AppsFlyerAnalyticsServiceImplementor::Initialize() {
    // Subscribed first, because without consent the manager raises Failed inside Initialize.
    PnAppsFlyerManager::OnAppsFlyerInit.Add(this, &AppsFlyerAnalyticsServiceImplementor::Manager_OnAppsFlyerInit);
    PnAppsFlyerManager::Initialize(appsFlyerSettings, deviceId);
}

void AppsFlyerAnalyticsServiceImplementor::SendEvent(const std::string& eventName, const EventParameters& parameters) {
    try {
        PnAppsFlyerManager::LogRichEvent(eventName, parameters);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void AppsFlyerAnalyticsServiceImplementor::Manager_OnAppsFlyerInit(InitializationStatus status) {
    using enum InitializationStatus;
    // Removed before reporting, so one start is answered once.
    PnAppsFlyerManager::OnAppsFlyerInit.Remove(this, &AppsFlyerAnalyticsServiceImplementor::Manager_OnAppsFlyerInit);
    if (status == None || status == Failed) return OnServiceInitialized.Raise(this, Failed);
    // None has already become Failed above; only an unlisted status is passed on as None.
    OnServiceInitialized.Raise(this, status == Success || status == Warning ? status : None);
}

}  // namespace Inkvale
