/*
 * Fits the static AppsFlyer manager to the analytics service interface, mostly by forwarding.
 * Consent and the device id must be set before Initialize: the manager refuses to start without
 * the first, and the second is handed over only then. The cross-promotion calls are static and
 * need no instance.
 */
#pragma once

#include "foundation/analytics/attribution/PnAppsFlyerManager.h"
#include "foundation/analytics/attribution/PnAppsFlyerSettings.h"
#include "foundation/analytics/pipeline/IAnalyticsService.h"

namespace Inkvale {

/// The attribution SDK as an analytics service.
class AppsFlyerAnalyticsServiceImplementor final : public Object, public IAnalyticsService {
public:
    static void TrackCrossPromoImpression(const std::string& appId, const EventParameters& parameters,
                                          Callback<bool> callback) {
        PnAppsFlyerManager::TrackCrossPromoImpression(appId, parameters, std::move(callback));
    }
    // Takes no callback, so the outcome of a click request is not reported to the caller.
    static void TrackCrossPromoClick(const std::string& appId, const EventParameters& parameters) {
        PnAppsFlyerManager::TrackCrossPromoClick(appId, parameters);
    }
    static std::string PnAppsFlyerGetAppsFlyerUID() { return PnAppsFlyerManager::PnAppsFlyerGetAppsFlyerUID(); }

    explicit AppsFlyerAnalyticsServiceImplementor(AppsFlyerSettings settings)
        : appsFlyerSettings(std::move(settings)) {}

    bool IsAsyncWorkAvailable() const override { return false; }
    // Only stored here; a value set after Initialize doesn't reach the SDK through this class.
    void SetDeviceId(const std::string& value) override { deviceId = value; }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override { PnAppsFlyerManager::SetUserConsent(isConsentAvailable); }
    void Initialize() override;
    void SendEvent(const std::string& eventName, const EventParameters& parameters) override;
    // User properties are dropped, so a caller gets no error and nothing is sent.
    void SetUserProperty(const std::string&, const std::string&) override {}

private:
    void Manager_OnAppsFlyerInit(InitializationStatus status);

    AppsFlyerSettings appsFlyerSettings;
    std::string deviceId;
};

}  // namespace Inkvale
