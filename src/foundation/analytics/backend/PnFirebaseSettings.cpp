/*
 * Lists the settings by name for a FieldVisitor. The names are strings of their own, so renaming a
 * member does not change what the visitor sees.
 */
#include "foundation/analytics/backend/PnFirebaseSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void PnFirebaseSettings::DefaultValue::Fields(FieldVisitor& visit) {
    visit("key", key);
    visit("value", value);
    visit("description", description);
}

void PnFirebaseSettings::Fields(FieldVisitor& visit) {
    visit("shouldSendGameAnalytics", shouldSendGameAnalytics);
    visit("cacheExpiration", cacheExpiration);
    visit("defaultValues", defaultValues);
    visit("firebaseIdFetchRetryDelay", firebaseIdFetchRetryDelay);
}

}  // namespace Inkvale
