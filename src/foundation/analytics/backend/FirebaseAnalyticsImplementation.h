#pragma once

#include "foundation/analytics/backend/FirebaseAnalyticsAttribution.h"

namespace Inkvale {

/// Passes on events and properties as well.
class FirebaseAnalyticsImplementation final : public FirebaseAnalyticsAttribution {
public:
    void LogEvent(const std::string& name, const Json& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
};

}  // namespace Inkvale
