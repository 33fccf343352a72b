#pragma once

#include <string>

#include "engine/base/Enum.h"
#include "engine/base/Future.h"
#include "engine/base/Json.h"

namespace Inkvale {

INKVALE_ENUM(DependencyStatus, Available, UnavailableMissing, UnavailableOther);

/// The SDK that takes revenue events and the player's identifier.
class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    virtual Future<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void EnableDebugLog() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;
    /// The parameters are integers, reals and texts, or null for none. Any thread may call it.
    virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace Inkvale
