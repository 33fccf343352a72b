#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Enum.h"

namespace Inkvale {

INKVALE_ENUM(NetworkStatus, NotReachable = 0, ReachableViaWwan = 1, ReachableViaWiFi = 2);

/// A source of the network status. All of them report to the setter of the one constructed last.
class Reachability : public Object {
public:
    virtual NetworkStatus GetNetworkStatus() const = 0;

protected:
    explicit Reachability(Callback<NetworkStatus> networkStatusSetter);
    static void Report(NetworkStatus status);
};

}  // namespace Inkvale
