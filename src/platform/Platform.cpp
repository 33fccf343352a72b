/*
 * Holds the services and shared objects that the game reaches through Platform. Services falls
 * back to inert desktop ones if nothing has been installed by the first request.
 */
#include "platform/Platform.h"

#include "engine/base/ClassWide.h"
#include "platform/NetworkState.h"
#include "platform/SystemDialogs.h"
#include "platform/SystemNotices.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/TemporaryFolder.h"

namespace Inkvale {
namespace {

struct Installed {
    // Declared first so that it is destroyed last: the folder outlives the services that were
    // given its path.
    std::optional<TemporaryFolder> scratch;
    std::optional<PlatformServices> services;
};

}  // namespace

PlatformServices& Platform::Services() {
    Installed& installed = ClassWide<Installed>();
    if (!installed.services) installed.services = DesktopServices::Inert(installed.scratch.emplace().Path());
    return *installed.services;
}

void Platform::Install(PlatformServices services) {
    // The old set is dropped, so a reference to a single service taken earlier dies unless
    // something else owns that service.
    ClassWide<Installed>().services = std::move(services);
}

AppSettings& Platform::App() {
    return ClassWide<AppSettings>();
}

SystemNotices& Platform::Notices() {
    return ClassWide<SystemNotices>();
}

SystemDialogs& Platform::Dialogs() {
    return ClassWide<SystemDialogs>();
}

NetworkState& Platform::Network() {
    return ClassWide<NetworkState>();
}

}  // namespace Inkvale
