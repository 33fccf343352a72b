#pragma once

#include "foundation/analytics/backend/FirebaseModules.h"

namespace Inkvale {

/// Passes on only the consent and the player's identifier.
class FirebaseAnalyticsAttribution : public IFirebaseAnalytics {
public:
    void SetUserConsent(bool hasConsent) override;
    void LogEvent(const std::string&, const Json&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetScreenName(const std::string&, const std::string&) override {}
    void SetUserId(const std::string& id) override;
};

}  // namespace Inkvale
