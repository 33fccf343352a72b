#pragma once

#include "foundation/reachability/Reachability.h"
#include "foundation/reachability/ReachabilityEditorHandler.h"

namespace Inkvale {

/// The network status where there is no helper library to push it: polled once a second.
class ReachabilityEditor final : public Reachability {
public:
    explicit ReachabilityEditor(Callback<NetworkStatus> networkStatusSetter);

    NetworkStatus GetNetworkStatus() const override;
    void InternetReachabilityChanged(NetworkReachability internetReachability) const;

    ReachabilityEditorHandler handler;
};

}  // namespace Inkvale
