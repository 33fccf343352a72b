/*
 * Fits the static facade to IAnalyticsService, so that the analytics pipeline can start this
 * backend and send to it as to its other services. The facade is a private base, so outside code
 * reaches only what the using lines and the overrides expose. The modules belong to
 * FirebaseManager; an object of this class holds just its settings, the start flag and the device
 * id.
 */
#pragma once

#include "foundation/analytics/backend/FirebaseManager.h"
#include "foundation/analytics/pipeline/IAnalyticsService.h"

namespace Inkvale {

/// The analytics backend as an analytics service. Its other calls are those of the facade.
class FirebaseAnalyticsServiceImplementor final : public Object, public IAnalyticsService, private FirebaseManager {
public:
    using FirebaseManager::FetchInstanceId;
    using FirebaseManager::GetRemoteSettingsBool;
    using FirebaseManager::GetRemoteSettingsFloat;
    using FirebaseManager::GetRemoteSettingsInt;
    using FirebaseManager::GetRemoteSettingsString;
    using FirebaseManager::GetUserData;
    using FirebaseManager::IsLoggedIn;
    using FirebaseManager::SetScreenName;
    using FirebaseManager::SetUserData;
    using FirebaseManager::SignIn;

    // Only the pointer is kept, so the settings must outlive the start. Null is accepted: the
    // manager then treats events as switched off.
    explicit FirebaseAnalyticsServiceImplementor(const PnFirebaseSettings* settings) : settings(settings) {}

    bool IsAsyncWorkAvailable() const override { return true; }
    void SetDeviceId(const std::string& deviceId) override;
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override { FirebaseManager::SetUserConsent(isConsentAvailable); }
    void Initialize() override;
    void SendEvent(const std::string& eventName, const EventParameters& parameters) override;
    /// Logs it on a worker thread.
    void SendEvent(const std::string& eventName, const Json& parameters);
    void SetUserProperty(const std::string& name, const std::string& value) override {
        FirebaseManager::SetUserProperty(name, value);
    }

private:
    void Manager_OnInitialize();

    const PnFirebaseSettings* settings;
    bool isInitialized = false;
    // The last id given, before or after the start. If it is empty when the modules are ready,
    // Manager_OnInitialize asks DeviceInfo for one.
    std::string savedDeviceId;
};

}  // namespace Inkvale
