#pragma once

#include <memory>
#include <string>

#include "platform/AppFolders.h"

namespace Inkvale {

class IAnalyticsBackend;
class IConsentSdk;
class IDevice;
class IHaptics;
class ILocalNotifications;
class IMediationSdk;
class IMobileAnalytics;
class INativeBridge;
class IOutboundRequests;
class ISystemShell;
class NetworkState;
class PreferenceStore;
class SystemDialogs;
class SystemNotices;

/// What the operating system knows of the game. To quit, see AppLifecycle.
struct AppSettings {
    std::string identifier = "org.inkvale.game";
    std::string productName = "Inkvale";
    std::string version = "0.0.0";
    /// Frames a second that the window never exceeds.
    int targetFrameRate = 60;
};

/// Everything that differs from one kind of device to the next.
struct PlatformServices {
    AppFolders folders;
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<IDevice> device;
    std::shared_ptr<IHaptics> haptics;
    std::shared_ptr<ILocalNotifications> notifications;
    std::shared_ptr<ISystemShell> shell;
    std::shared_ptr<INativeBridge> bridge;
    std::shared_ptr<IMobileAnalytics> analytics;
    std::shared_ptr<IAnalyticsBackend> backend;
    std::shared_ptr<IMediationSdk> mediation;
    std::shared_ptr<IConsentSdk> consent;
    std::shared_ptr<IOutboundRequests> requests;
};

/// The one way to what a phone supplies. Include the header of the service that you ask for.
///
/// Until the application puts its own in place, the services are the desktop's with nothing behind them: the store
/// is in memory, the folders are temporary, and haptics, notifications and opened pages only reach the Journal.
/// A test replaces what it needs: `Platform::Services().bridge = scripted;`.
class Platform {
public:
    static PlatformServices& Services();
    static void Install(PlatformServices services);

    static const AppFolders& Folders() { return Services().folders; }
    static PreferenceStore& Preferences() { return *Services().preferences; }
    static IDevice& Device() { return *Services().device; }
    static IHaptics& Haptics() { return *Services().haptics; }
    static ILocalNotifications& Notifications() { return *Services().notifications; }
    static ISystemShell& Shell() { return *Services().shell; }
    static INativeBridge& Bridge() { return *Services().bridge; }
    static IMobileAnalytics& Analytics() { return *Services().analytics; }
    static IAnalyticsBackend& Backend() { return *Services().backend; }
    static IMediationSdk& Mediation() { return *Services().mediation; }
    static IConsentSdk& Consent() { return *Services().consent; }
    static IOutboundRequests& Requests() { return *Services().requests; }

    static AppSettings& App();
    static SystemNotices& Notices();
    static NetworkState& Network();
    static SystemDialogs& Dialogs();
};

}  // namespace Inkvale
