#pragma once

#include "foundation/reachability/Reachability.h"

namespace Inkvale {

/// The network status as the helper library pushes it.
class ReachabilityAndroid final : public Reachability {
public:
    explicit ReachabilityAndroid(Callback<NetworkStatus> networkStatusSetter);

    NetworkStatus GetNetworkStatus() const override;
    static void NetworkReachabilityChanged(int networkStatus) { Report(static_cast<NetworkStatus>(networkStatus)); }
};

}  // namespace Inkvale
