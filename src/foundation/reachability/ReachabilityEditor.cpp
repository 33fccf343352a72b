/*
 * Translates the platform's reachability into a NetworkStatus, both when asked directly and when
 * the polling handler finds a change.
 */
#include "foundation/reachability/ReachabilityEditor.h"

#include "platform/Platform.h"

namespace Inkvale {

namespace {

NetworkStatus NetworkStatusByType(NetworkReachability type) {
    switch (type) {
        case NetworkReachability::ReachableViaCarrierDataNetwork: return NetworkStatus::ReachableViaWwan;
        case NetworkReachability::ReachableViaLocalAreaNetwork: return NetworkStatus::ReachableViaWiFi;
        // Whatever is neither of the two networks above counts as not reachable.
        default: return NetworkStatus::NotReachable;
    }
}

}  // namespace

ReachabilityEditor::ReachabilityEditor(Callback<NetworkStatus> networkStatusSetter)
    : Reachability(std::move(networkStatusSetter)) {
    // The handler takes the present state as its starting point and reports only later changes, so
    // a caller that needs the first status has to ask GetNetworkStatus.
    handler.Initialize(this);
}

NetworkStatus ReachabilityEditor::GetNetworkStatus() const {
    return NetworkStatusByType(Platform::Network().InternetReachability());
}

void ReachabilityEditor::InternetReachabilityChanged(NetworkReachability internetReachability) const {
    Report(NetworkStatusByType(internetReachability));
}

}  // namespace Inkvale
