#pragma once

#include "platform/NetworkState.h"
#include "platform/Platform.h"
#include "platform/sdks/IOutboundRequests.h"

namespace Inkvale {

/// Sends nothing: every request succeeds while the network is reported reachable.
class LocalOutboundRequests final : public IOutboundRequests {
public:
    Future<int> Send(std::string, std::string, TimeSpan) override {
        return Future<int>::Completed(Platform::Network().IsReachable() ? 200 : NoResponse);
    }
};

}  // namespace Inkvale
