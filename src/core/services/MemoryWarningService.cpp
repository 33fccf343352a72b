/*
 * Turns the native memory warning into an event, then commits the preferences.
 */
#include "core/services/MemoryWarningService.h"

#include "engine/base/Log.h"
#include "foundation/native/PnMemoryWarningManager.h"
#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

MemoryWarningService::MemoryWarningService() {
    PnMemoryWarningManager::RegisterMemoryWarning(
        Callback<>::Weak(this, &MemoryWarningService::Native_OnMemoryWarning));
}

void MemoryWarningService::Native_OnMemoryWarning() {
    Log::Info("Memory warning callback was invoked.");
    OnApplicationMemoryWarning.Raise();
    // Comes after the event, so that preferences written by listeners during it are part of this
    // commit.
    CustomPreferenceStore::Commit();
}

}  // namespace Inkvale
