/*
 * Defines what FirebaseManager needs from a module: a common base for the start, and one contract
 * per feature for GetModule to search by. A working module and its dummy derive from the same
 * contract, so one can take the other's place without a change to the callers.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Future.h"
#include "engine/base/Json.h"

namespace Inkvale {

/// The contracts of the backend's modules.

class PnFirebaseSettings;

class IFirebaseModule : public Object {
public:
    /// Higher ones start first; equal ones start together.
    virtual int InitializationPriority() const { return 0; }
    // Completes at once by default, so a module with nothing to prepare need not override it. The
    // manager waits for the returned future before it starts modules of lower priority.
    virtual Future<> Initialize(const PnFirebaseSettings* settings) { return Future<>::Completed(); }
};

// Adds nothing to the base; it gives the dependency check a contract of its own.
class IFirebaseInitialization : public IFirebaseModule {};

class IFirebaseAnalytics : public IFirebaseModule {
public:
    virtual void SetUserConsent(bool hasConsent) = 0;
    /// The parameters are an object, or null.
    virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetScreenName(const std::string& name, const std::string& screenClass) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

class IFirebaseAuthentication : public IFirebaseModule {
public:
    virtual bool IsLoggedIn() const = 0;
    virtual void SignIn(const std::string& token, Callback<bool> callback) = 0;
};

class IFirebaseDatabase : public IFirebaseModule {
public:
    virtual void SetUserData(const std::string& data, Callback<bool> callback) = 0;
    virtual void GetUserData(Callback<std::string> callback) = 0;
};

class IFirebaseRemoteConfig : public IFirebaseModule {
public:
    virtual bool IsDataFetched() const = 0;
    virtual float GetRemoteSettingsFloat(const std::string& key) const = 0;
    virtual int GetRemoteSettingsInt(const std::string& key) const = 0;
    virtual bool GetRemoteSettingsBool(const std::string& key) const = 0;
    virtual std::string GetRemoteSettingsString(const std::string& key) const = 0;

    // Belongs to the module object, so a listener has to fetch the module with GetModule to
    // subscribe.
    Event<bool> OnRemoteConfigFetch;
};

class IFirebaseInstallations : public IFirebaseModule {
public:
    virtual void FetchInstanceId(Callback<std::string> callback) = 0;
};

}  // namespace Inkvale
