/*
 * Lets facade calls find a module even where the game has no use for the feature behind it.
 * FirebaseManager lists four of these, for authentication, database, remote config and
 * installations, so their callers get false, zero or an empty string rather than a null module.
 * Callbacks run before the call returns, so a caller must have its own state ready beforehand.
 */
#pragma once

#include "foundation/analytics/backend/FirebaseModules.h"

namespace Inkvale {

/// Stand-ins for the modules that the game does not use. Each answers at once, with nothing.

class FirebaseInitializationDummy final : public IFirebaseInitialization {};

class FirebaseAnalyticsDummy final : public IFirebaseAnalytics {
public:
    void SetUserConsent(bool) override {}
    void LogEvent(const std::string&, const Json&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetScreenName(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
};

class FirebaseAuthenticationDummy final : public IFirebaseAuthentication {
public:
    bool IsLoggedIn() const override { return false; }
    void SignIn(const std::string&, Callback<bool> callback) override { callback(false); }
};

class FirebaseDatabaseDummy final : public IFirebaseDatabase {
public:
    void SetUserData(const std::string&, Callback<bool> callback) override { callback(false); }
    void GetUserData(Callback<std::string> callback) override { callback(""); }
};

class FirebaseRemoteConfigDummy final : public IFirebaseRemoteConfig {
public:
    // Raises the event during the start, so a listener hears it only if it subscribed before this
    // module starts. The false agrees with IsDataFetched.
    Future<> Initialize(const PnFirebaseSettings*) override {
        OnRemoteConfigFetch.Raise(false);
        return Future<>::Completed();
    }
    bool IsDataFetched() const override { return false; }
    // The answer is the same for each key, so a caller can't tell a missing setting from one that
    // is really zero.
    float GetRemoteSettingsFloat(const std::string&) const override { return 0; }
    int GetRemoteSettingsInt(const std::string&) const override { return 0; }
    bool GetRemoteSettingsBool(const std::string&) const override { return false; }
    std::string GetRemoteSettingsString(const std::string&) const override { return ""; }
};

class FirebaseInstallationsDummy final : public IFirebaseInstallations {
public:
    void FetchInstanceId(Callback<std::string> callback) override { callback(""); }
};

}  // namespace Inkvale
