/*
 * Turns a name into the static function that takes the consent; the match is exact and
 * case-sensitive, and a new receiver needs its own line here.
 */
#include "foundation/ads/mediation/ConsentReceivers.h"

#include "foundation/analytics/attribution/PnAppsFlyerManager.h"
#include "foundation/analytics/backend/FirebaseManager.h"

namespace Inkvale {

ConsentReceivers::SetUserConsent ConsentReceivers::Find(std::string_view name) {
    if (name == "PnAppsFlyerManager") return &PnAppsFlyerManager::SetUserConsent;
    if (name == "FirebaseManager") return &FirebaseManager::SetUserConsent;
    return nullptr;
}

}  // namespace Inkvale
