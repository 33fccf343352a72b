/*
 * Compares the saved version with the running one during construction, and saves the running one
 * when they differ.
 */
#include "core/services/ApplicationVersionService.h"

#include "core/keys/PrefsKeys.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "platform/Platform.h"

namespace Inkvale {

ApplicationVersionService::ApplicationVersionService() {
    const std::string stored = CustomPreferenceStore::GetString(PrefsKeys::Application::ApplicationVersion);
    const std::string& running = Platform::App().version;
    if (stored == running) return;
    CustomPreferenceStore::SetString(PrefsKeys::Application::ApplicationVersion, running);
    // An empty stored value means a first run, not an update, so nothing is announced.
    if (!stored.empty()) OnApplicationVersionChanged.Raise(running);
}

}  // namespace Inkvale
