#pragma once

#include <atomic>

#include "engine/base/Event.h"

namespace Inkvale {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Whether the device says that it is online. The desktop always does, so the game plays with no network.
class NetworkState {
public:
    Event<NetworkReachability> OnChanged;

    /// Safe on any thread.
    NetworkReachability InternetReachability() const { return reachability; }
    bool IsReachable() const { return reachability != NetworkReachability::NotReachable; }

    /// For the device's side, and for tests.
    void Report(NetworkReachability value) {
        if (reachability.exchange(value) != value) OnChanged.Raise(value);
    }

private:
    std::atomic<NetworkReachability> reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace Inkvale
