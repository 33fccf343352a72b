/*
 * Sends a HEAD request to the probe page with a limit of five seconds and remembers the outcome.
 */
#include "foundation/consent/NetworkStatusProvider.h"

#include "platform/Platform.h"
#include "platform/sdks/IOutboundRequests.h"

namespace Inkvale {

Future<InternetConnectionStatus> NetworkStatusProvider::CheckConnection() {
    try {
        const int status = co_await Platform::Requests().Send("HEAD", probeUrl, TimeSpan::FromSeconds(5));
        // Integer division accepts the whole 2xx range: 204 / 100 is 2, 302 / 100 is 3.
        connectionStatus =
            status / 100 == 2 ? InternetConnectionStatus::Connected : InternetConnectionStatus::NotConnected;
    } catch (const std::exception&) {
        // A failed request counts as being offline, so callers get a status and not an exception.
        connectionStatus = InternetConnectionStatus::NotConnected;
    }
    co_return connectionStatus;
}

}  // namespace Inkvale
