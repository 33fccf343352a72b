/*
 * Waits for the platform's dependency check, then turns on the SDK's debug log if debugging is
 * enabled. A failed check is only logged: the future still completes, and FirebaseManager goes on
 * to the modules of lower priority.
 */
#include "foundation/analytics/backend/FirebaseInitializationImplementation.h"

#include "engine/base/Log.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "platform/Platform.h"
#include "platform/sdks/IAnalyticsBackend.h"

namespace Inkvale {

Future<> FirebaseInitializationImplementation::Initialize(const PnFirebaseSettings*) {
    const DependencyStatus status = co_await Platform::Backend().CheckAndFixDependencies();
    if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
    } else if (CustomDebug::Enable()) {
        Platform::Backend().EnableDebugLog();
    }
}

}  // namespace Inkvale
