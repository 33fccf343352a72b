/*
 * Caches the network status that the platform source reports, and raises an event when a report
 * differs from the cached one.
 */
#include "foundation/reachability/ReachabilityHandler.h"

#include "engine/base/ClassWide.h"

namespace Inkvale {

ReachabilityHandler& ReachabilityHandler::Instance() {
    return ClassWide<ReachabilityHandler>();
}

ReachabilityHandler::ReachabilityHandler() : source({this, &ReachabilityHandler::SetNetworkStatus}) {
    networkStatus = source.GetNetworkStatus();
}

void ReachabilityHandler::SetNetworkStatus(Inkvale::NetworkStatus status) {
    // The exchange stores the new status and yields the old one in a single atomic step, so a
    // repeated report raises nothing.
    if (networkStatus.exchange(status) != status) NetworkReachabilityStatusChanged.Raise(status);
}

}  // namespace Inkvale
