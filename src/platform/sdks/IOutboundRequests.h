#pragma once

#include <string>

#include "engine/base/Future.h"
#include "engine/base/TimeSpan.h"

namespace Inkvale {

/// Requests of which only the status matters: tracking links and the connectivity probe.
class IOutboundRequests {
public:
    static constexpr int NoResponse = -1;

    virtual ~IOutboundRequests() = default;
    /// Gives the status code. A time-out of zero is none.
    virtual Future<int> Send(std::string method, std::string url, TimeSpan timeout) = 0;
};

}  // namespace Inkvale
