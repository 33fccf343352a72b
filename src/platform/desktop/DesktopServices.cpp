/*
 * Builds the services in layers. Inert makes a complete set, and Windowed and Simulated start from
 * it and replace single members. What they leave alone, such as the bridge, the recorded analytics
 * and the simulated consent, is therefore of the same kind in all three, even in the player's
 * window.
 */
#include "platform/desktop/DesktopServices.h"

#include "platform/desktop/DesktopBridge.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopFolders.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/RecordedAnalytics.h"
#include "platform/desktop/RecordedHaptics.h"
#include "platform/desktop/RecordedNotifications.h"
#include "platform/desktop/RecordedShell.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "platform/desktop/sdks/LocalOutboundRequests.h"
#include "platform/desktop/sdks/RecordedBackend.h"
#include "platform/desktop/sdks/SimulatedConsent.h"
#include "platform/desktop/sdks/SimulatedMediation.h"

namespace Inkvale {

PlatformServices DesktopServices::Windowed(const std::filesystem::path& saveFolder) {
    PlatformServices services = Inert(saveFolder);
    // Uses the path that Around has made absolute and tried to create, not saveFolder, which may
    // be relative.
    services.preferences = std::make_shared<SqlitePreferenceStore>(services.folders.persistentData);
    services.device = std::make_shared<DesktopDevice>(DesktopDevice::Detect());
    services.shell = std::make_shared<DesktopShell>();
    return services;
}

PlatformServices DesktopServices::Simulated(const std::filesystem::path& saveFolder, unsigned seed) {
    PlatformServices services = Inert(saveFolder);
    // Replaces the in-memory store that Inert put in. Only here is Survives::Crash asked for;
    // Windowed takes the constructor's default.
    services.preferences = std::make_shared<SqlitePreferenceStore>(services.folders.persistentData,
                                                                   SqlitePreferenceStore::Survives::Crash);
    // The shell stays the recorded one, so no DesktopShell, with its need for an open window, is
    // involved.
    services.device = std::make_shared<DesktopDevice>(DesktopDevice::Simulated(seed));
    return services;
}

PlatformServices DesktopServices::Inert(const std::filesystem::path& saveFolder) {
    // The members are initialised in the order written, so the folders are made, where they can
    // be, before another service is built. Seed 0 stands for a fixed device until a caller puts in
    // its own.
    return {.folders = DesktopFolders::Around(saveFolder),
            .preferences = std::make_shared<PreferenceStore>(),
            .device = std::make_shared<DesktopDevice>(DesktopDevice::Simulated(0)),
            .haptics = std::make_shared<RecordedHaptics>(),
            .notifications = std::make_shared<RecordedNotifications>(),
            .shell = std::make_shared<RecordedShell>(),
            .bridge = Make<DesktopBridge>(),
            .analytics = std::make_shared<RecordedAnalytics>(),
            .backend = std::make_shared<RecordedBackend>(),
            .mediation = Make<SimulatedMediation>(),
            .consent = std::make_shared<SimulatedConsent>(),
            .requests = std::make_shared<LocalOutboundRequests>()};
}

}  // namespace Inkvale
