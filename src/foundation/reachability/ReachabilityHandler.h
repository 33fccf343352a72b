#pragma once

#include <atomic>

#include "engine/base/Event.h"
#include "foundation/reachability/ReachabilityAndroid.h"

namespace Inkvale {

/// The one place where the game learns whether the device is online, and over which kind of network.
class ReachabilityHandler final : public Object {
public:
    static ReachabilityHandler& Instance();

    ReachabilityHandler();

    Inkvale::NetworkStatus NetworkStatus() const { return networkStatus; }
    void SetNetworkStatus(Inkvale::NetworkStatus status);

    /// Raised on each real change, on the thread that reports it.
    Event<Inkvale::NetworkStatus> NetworkReachabilityStatusChanged;

private:
    std::atomic<Inkvale::NetworkStatus> networkStatus = Inkvale::NetworkStatus::NotReachable;
    ReachabilityAndroid source;
};

}  // namespace Inkvale
