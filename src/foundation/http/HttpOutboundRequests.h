#pragma once

#include "platform/sdks/IOutboundRequests.h"

namespace Inkvale {

/// Really sends them. The desktop does not install it, so that nothing leaves the machine.
class HttpOutboundRequests final : public IOutboundRequests {
public:
    Future<int> Send(std::string method, std::string url, TimeSpan timeout) override;
};

}  // namespace Inkvale
