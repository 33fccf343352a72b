#pragma once

#include <string_view>

#include "engine/base/Json.h"

namespace Inkvale {

/// The analytics SDK that takes the game's events.
class IMobileAnalytics {
public:
    virtual ~IMobileAnalytics() = default;
    virtual void ReportEvent(std::string_view name, const Json& parameters) = 0;
    /// Sends what has been reported now, instead of in its own time.
    virtual void SendEventsBuffer() = 0;
};

}  // namespace Inkvale
