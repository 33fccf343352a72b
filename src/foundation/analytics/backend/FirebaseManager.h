/*
 * Gives callers static functions for analytics, remote settings, sign-in, user data and the
 * instance id, and hides which module serves them. Each forwarding function looks its module up by
 * contract at the time of the call, so a module swapped in by Initialize is used from then on. The
 * state sits behind FirebaseModules in the source file, and OnInitialize is shared by all users of
 * the class.
 */
#pragma once

#include "engine/base/Event.h"
#include "foundation/analytics/backend/FirebaseModules.h"

namespace Inkvale {

/// The facade of the analytics backend: it starts the modules, and passes each call to the one that serves it.
class FirebaseManager {
public:
    /// Every module has started.
    static inline Event<> OnInitialize;

    // The call itself is what Initialize checks for, not its value: a refusal also allows the
    // start.
    static void SetUserConsent(bool hasConsent);
    /// False, and nothing starts, when it has not heard of the player's consent.
    static bool Initialize(const PnFirebaseSettings* settings);

    // Returns the first module in the list that implements T, or null. The forwarding functions
    // use the result unchecked, so the list must hold a module for each contract they name. For
    // IFirebaseRemoteConfig the cast fails on four entries and succeeds on the fifth.
    template <class T>
    static std::shared_ptr<T> GetModule() {
        for (const auto& entry : FirebaseModules()) {
            if (auto found = std::dynamic_pointer_cast<T>(entry)) return found;
        }
        return nullptr;
    }

    static void LogEvent(const std::string& name, const Json& parameters = nullptr) {
        GetModule<IFirebaseAnalytics>()->LogEvent(name, parameters);
    }
    static void SetUserProperty(const std::string& name, const std::string& value) {
        GetModule<IFirebaseAnalytics>()->SetUserProperty(name, value);
    }
    // Both analytics modules that the manager installs have an empty override for this, so nothing
    // reaches the backend.
    static void SetScreenName(const std::string& name, const std::string& screenClass) {
        GetModule<IFirebaseAnalytics>()->SetScreenName(name, screenClass);
    }
    static void SetUserId(const std::string& id) { GetModule<IFirebaseAnalytics>()->SetUserId(id); }

    static float GetRemoteSettingsFloat(const std::string& key) {
        return GetModule<IFirebaseRemoteConfig>()->GetRemoteSettingsFloat(key);
    }
    static int GetRemoteSettingsInt(const std::string& key) {
        return GetModule<IFirebaseRemoteConfig>()->GetRemoteSettingsInt(key);
    }
    static bool GetRemoteSettingsBool(const std::string& key) {
        return GetModule<IFirebaseRemoteConfig>()->GetRemoteSettingsBool(key);
    }
    static std::string GetRemoteSettingsString(const std::string& key) {
        return GetModule<IFirebaseRemoteConfig>()->GetRemoteSettingsString(key);
    }

    static bool IsLoggedIn() { return GetModule<IFirebaseAuthentication>()->IsLoggedIn(); }
    static void SignIn(const std::string& token, Callback<bool> callback) {
        GetModule<IFirebaseAuthentication>()->SignIn(token, std::move(callback));
    }
    static void SetUserData(const std::string& data, Callback<bool> callback) {
        GetModule<IFirebaseDatabase>()->SetUserData(data, std::move(callback));
    }
    static void GetUserData(Callback<std::string> callback) {
        GetModule<IFirebaseDatabase>()->GetUserData(std::move(callback));
    }
    static void FetchInstanceId(Callback<std::string> callback) {
        GetModule<IFirebaseInstallations>()->FetchInstanceId(std::move(callback));
    }

private:
    static const std::vector<std::shared_ptr<IFirebaseModule>>& FirebaseModules();
};

}  // namespace Inkvale
