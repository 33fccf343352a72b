/*
 * Maps a receiver's exact name to its consent function; any other name gives null, which must be
 * tested before calling.
 */
#include "ads/mediation/ConsentReceivers.h"

#include "analytics/attribution/PnAppsFlyerManager.h"
#include "analytics/backend/FirebaseManager.h"

namespace Inkvale {

ConsentReceivers::SetUserConsent ConsentReceivers::Find(std::string_view name) {
    if (name == "PnAppsFlyerManager") return &PnAppsFlyerManager::SetUserConsent;
    if (name == "FirebaseManager") return &FirebaseManager::SetUserConsent;
    return nullptr;
}

}  // namespace Inkvale
