/*
 * Hands the consent flag and the user id straight to the platform's analytics backend and keeps
 * neither. FirebaseAnalyticsImplementation inherits both calls, so they behave alike whichever of
 * the two modules is in place.
 */
#include "foundation/analytics/backend/FirebaseAnalyticsAttribution.h"

#include "foundation/diagnostics/CustomDebug.h"
#include "platform/Platform.h"
#include "platform/sdks/IAnalyticsBackend.h"

namespace Inkvale {

void FirebaseAnalyticsAttribution::SetUserConsent(bool hasConsent) {
    CustomDebug::LogFormat("[Firebase] Requested set user consent to {0}", hasConsent);
    Platform::Backend().SetAnalyticsCollectionEnabled(hasConsent);
    CustomDebug::LogFormat("[Firebase] Set user consent to {0}", hasConsent);
}

void FirebaseAnalyticsAttribution::SetUserId(const std::string& id) {
    Platform::Backend().SetUserId(id);
}

}  // namespace Inkvale
